#pragma once

#include <set>

#include "kit/camera.h"
#include "kit/character_holder.h"
#include "kit/item_strip.h"

namespace kit {

// What the six dress-ups do alike: the controls of `DressUpControls`, the gates for taps, the Done
// rule, the camera, and Vinka in `vinkaMC`, dressed at every swap. A profession adds her reactions,
// her idle life and its visitors.
class DressUpScreen : public Screen {
public:
    struct Setup {
        std::vector<Category> categories;  // in the order of the arrows
        Outfit start;
        SoundId buttonsAppear;
        SoundId panelAppear;
        SoundId doneAppear;
        bool gentleThrow = true;  // see ThrowScroller
        CameraButton::Setup cameraButton;
        Camera::Setup camera;  // all the controls but the forward arrow are hidden besides
        std::vector<std::string_view>
            lacking;  // pieces of the wardrobe that the figure never shows
        // Of btnHome and btnSelection, those that its screen has.
        std::vector<std::string_view> waysOut;
    };

    // What the controls and the wardrobe ask of the pack by name.
    static std::vector<Need> names(std::string_view symbol, const Setup& setup);

    // Input is live: not before the first strip, during a change of strip or a flash, or after
    // Done.
    bool canPick = false;
    // Done has been tapped.
    bool endGame = false;
    Outfit outfit;
    CharacterHolder vinka;
    ItemStrip strip;
    CameraButton cameraButton;  // the profession calls its tick()

    // After the greeting: the side buttons slide in, then the first strip.
    void appearBtns();
    // Shows `outfit` on the clip that is playing.
    void setDressup();
    void wearRandomOutfit();
    void wearStartOutfit();

protected:
    DressUpScreen(ProfessionRoot& root, std::string_view symbol, Setup setup);

    // A tap that has passed the gates. The item's category already counts towards Done, but the
    // outfit is the profession's to change, and the click its to play.
    virtual void onItem(const Item& item) = 0;
    virtual void onRandom() = 0;
    virtual void onReset() = 0;
    // Effects have been stopped and `endGame` is set.
    virtual void onDone() = 0;
    // Before every swap of Vinka's clip, once Done has had its chance to come.
    virtual void onSwap() {}

    // For a profession with more controls or gates.
    virtual void onClk(const PointerEvent& event);
    // For one with slots outside Vinka's clip.
    virtual void dress(Clip& figure) { outfit.dress(figure); }

    void takePicture();

private:
    void appearFinishBtn();
    void finish();

    Outfit start_;
    SoundId buttonsAppear_;
    SoundId doneAppear_;
    Camera camera_;
    std::set<Slot> untried_;
    bool doneShown_ = false;
};

}  // namespace kit
