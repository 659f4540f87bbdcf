/*
 * Declares the beach screen, which owns Vinka, the dog, the camera, the props, the scenes and the
 * canvas panel, and keeps the state of the story between clips. The role tables take private
 * methods as endings, so a clip that runs out calls straight into the story.
 */
#pragma once

#include "kit/camera.h"
#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/artist/artist_dressup.h"
#include "professions/artist/beach_props.h"
#include "professions/artist/beach_scenes.h"
#include "professions/artist/canvas_panel.h"

namespace artist {

// The beach. Vinka tries her tool and paints a picture; from then on the child plays freely.
class Step3_Artist : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step3_Artist";

    static std::vector<kit::Need> names();

    explicit Step3_Artist(ArtistDressup& root);

private:
    friend class BeachScenes;

    static constexpr char kNormal[] = "VinkaNormal_Step3_Artist";
    static constexpr char kResting[] = "VinkaNormal2_Step3_Artist";
    static constexpr char kPainting[] = "VinkaPainting_Step3_Artist";
    static constexpr char kArtist[] = "VinkaArtist_Artist";
    static constexpr char kClap[] = "VinkaClap_Artist";
    static constexpr char kDrinking[] = "VinkaCoconut_Step3_Artist";

    // What the next tap on the canvas does. Acting on it resets it to doesNothing, so each meaning
    // must be armed anew.
    enum class CanvasTap { doesNothing, paints, opensPanel };

    // step3_clips.cpp
    static kit::Roles<Step3_Artist> vinkaRoles();
    static kit::Roles<Step3_Artist> dogRoles();
    void stopVinkaSounds();
    static kit::EndingOf<Step3_Artist> passes(int frame, int count) {
        return kit::loop(frame, count, &Step3_Artist::loopCntV_).resetting();
    }

    // The story
    void beforeSwap();
    void onEnter();
    void addVinkaFirstTime();
    void clickOnCanvas();
    void rndmPainting();
    void activityDone();
    void addNormalVinka();
    void showHint();

    // The child
    void onDown(const kit::PointerEvent& event);
    void onClk(const kit::PointerEvent& event);
    void tapCanvas();
    void give(Prop prop);
    void chooseCanvas(const std::string& button);
    void takePicture();
    void goHome();
    void finish();

    ArtistDressup& artist_;
    kit::Outfit outfit_;
    kit::CharacterHolder vinka_;
    kit::CharacterHolder dog_;
    kit::Camera camera_;
    kit::CameraButton cameraButton_;
    BeachProps props_;
    BeachScenes scenes_;
    CanvasPanel panel_;

    // False until a reaction to the tool has ended, and again during a picture and on the way
    // home.
    bool canPick_ = false;
    bool endGame_ = false;
    CanvasTap canvasTap_ = CanvasTap::doesNothing;
    // The second value arms this wait from the start; the two below wait for the story to turn
    // them on.
    kit::Wait arrival_{30, true};
    kit::Wait hint_{200};
    kit::Wait idle_{100};
    size_t idlesShown_ = 0;

    // A clip that interrupts another goes on from that one's count.
    int loopCntV_ = 0;
    // Kept apart from her count, so that her passes do not change the number of barks.
    int loopCntD_ = 0;
    int dogRests_ = 0;
    // Passes of the closing laugh; the sixth brings the level-up panel.
    int endLaughs_ = 0;
};

}  // namespace artist
