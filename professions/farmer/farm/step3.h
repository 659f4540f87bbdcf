#pragma once

#include "kit/camera.h"
#include "kit/carrier.h"
#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/farmer/farm/animals.h"
#include "professions/farmer/farm/info_screen.h"
#include "professions/farmer/farm/plot.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

// Vinka's clips on the farm.
namespace pose {
inline constexpr char normal[] = "VinkaNormal_Farmer_screen4";
inline constexpr char welcome[] = "VinkaWelcomeToMy";
inline constexpr char laugh[] = "VinkaLaugh4_Farmer";
inline constexpr char shock[] = "VinkaShock_Farmer";
inline constexpr char clap[] = "VinkaClap_Farmer";
inline constexpr char water[] = "VinkaWater_Farmer";
inline constexpr char lookDown[] = "VinkaLookAtDownStep4_Farmer";
inline constexpr char lookBack[] = "VinkaLookBack_Farmer";
inline constexpr char lookAtFruit[] = "VinkaLookAtFruit_Farmer";
inline constexpr char eatApple[] = "VinkaNormal_EatApple_Farmer";
inline constexpr char yummy[] = "VinkaYummy_Farmer";
inline constexpr char lookAtRabbit[] = "VinkaLookAtRabbit_Farmer";
inline constexpr char no[] = "VinkaNoScreen4_Farmer";
inline constexpr char lookAtCrow[] = "VinkaLookAtCrow_Farmer";
inline constexpr char scared[] = "VinkaScaredScreen4_Farmer";
inline constexpr char laughAtScarecrow[] = "VinkaLookAtScareCrowLaugh_Farmer";
inline constexpr char lookAtButterfly[] = "VinkaLookAtButterfly_Farmer";
inline constexpr char endLaugh[] = "VinkaEndLaugh2_Farmer";
}  // namespace pose

// The farm: a plot and five tools, animals to play with, and a panel that explains the tools.
class Step3_Farmer : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step3_Farmer";
    // Where the hints are shown, and named.
    static constexpr char kHint[] = "bubbleV.hint";

    static std::vector<kit::Need> names();

    explicit Step3_Farmer(FarmerDressup& root);

    kit::CharacterHolder vinka;
    kit::Carrier carrier{*this};
    kit::Wait waiting{100};

    void showHint(const engine::Frame& hint);
    void hideHint() { clip("bubbleV").gotoAndStop(1); }
    // Ends a carry: the copy is parked, and the hand and the bubble go away.
    void putDown();
    // For the frames of the farm's clips: after Next they no longer act or sound.
    kit::Action unlessEnded(kit::Action action);
    kit::Action unlessEnded(kit::SoundId sound);
    bool hasEnded() const { return endGame_; }

    void removeInfoScreen();

private:
    enum class Act { hint, crow, rabbit, butterfly };

    static kit::Roles<Step3_Farmer> vinkaRoles();
    // Nothing on the farm opens them.
    // Of the hint bubble, one a hint.
    static std::vector<int> hintFrames();
    void beforeSwap();
    void onEnter();
    void hintOrCrowOrRabbit();
    void onDown(const kit::PointerEvent& event);
    void takeApple();
    void eatApple();
    void addInfoScreen();
    void takePicture();
    void finish();

    FarmerDressup& farmer_;
    kit::Camera camera_;
    kit::CameraButton cameraButton_;
    Plot plot_;
    Animals animals_;
    kit::Ref<InfoScreen_Farmer> infoScreen_;

    kit::Wait settling_{25, true};
    kit::NoRepeatBag<Act> acts_{Act::hint, Act::crow, Act::rabbit, Act::butterfly};
    kit::NoRepeatBag<int> hints_ = kit::NoRepeatBag<int>(hintFrames());
    bool endGame_ = false;
    int passes_ = 0;  // of Vinka's clip
    int waterPlantCnt_ = 0;
};

// What a part of the farm does on its clips' cues: after Next the farm's clips no longer act or
// sound.
template <class Part>
struct FarmCues {
    static std::function<void(Part&)> live(std::function<void(Part&)> act) {
        return [act](Part& part) {
            if (!part.farm_.hasEnded()) act(part);
        };
    }
    static std::function<void(Part&)> sound(kit::SoundId sound) {
        return live([sound](Part& part) { part.farm_.playSound(sound); });
    }
};

}  // namespace farmer
