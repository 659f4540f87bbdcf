#include "professions/artist/beach_scenes.h"

#include "professions/artist/sounds.h"
#include "professions/artist/step3.h"

namespace artist {
namespace {

constexpr char kLaugh[] = "VinkaLaugh_Step3_Artist";

}  // namespace

BeachScenes::BeachScenes(Step3_Artist& beach) : beach_(beach) {
    directGull();
    directDolphinsAndCoconut();
}

void BeachScenes::directGull() {
    const auto lands = [this] {
        beach_.props_.putBack();
        // A count left from a visit that Vinka cut short would have the bird leave twice.
        loopCntS_ = loopCntF_ = 0;
        react("VinkaShock2_Step3_Artist", "DogBark2_Step3_Artist");
        beach_.clip("seagull").gotoAndStop("fear");
    };
    const auto leaves = [this] { sendGullAway(); };
    kit::direct(beach_,
                {
                    {"GullArrives", {}, 7, lands},
                    {"GullFrightened",
                     {{2, SOUND_FLAMINGO}},
                     kit::loop(7, 2, loopCntF_).runningOn().resetting(),
                     leaves},
                    {"GullWalks", {}, kit::loop(7, 8, loopCntS_).runningOn().resetting(), leaves},
                    {"GullLeaves", {}, 7, [this] { beach_.clip("seagull").gotoAndStop("blank"); }},
                });
}

void BeachScenes::directDolphinsAndCoconut() {
    const auto delights = [this](bool evenAtTheEnd) {
        return [this, evenAtTheEnd] {
            beach_.props_.putBack();
            react(kLaugh);
            if (evenAtTheEnd || !beach_.endGame_) beach_.playSound(SOUND_LAUGH);
        };
    };
    const auto drops = [this] {
        beach_.props_.putBack({Prop::coconut, Prop::plate});
        react(kLaugh, "DogBark_Step3_Artist");
    };
    kit::direct(
        beach_,
        {
            {"BlueDolphinJumps", {{2, SOUND_DOLPHIN}, {3, delights(true)}, {8, SOUND_DOLPHIN2}}},
            {"PinkDolphinJumps", {{2, SOUND_DOLPHIN}, {5, delights(false)}, {9, SOUND_DOLPHIN2}}},
            {"CoconutFalls", {{2, drops}, {4, SOUND_COCOFALL}}},
        });
}

void BeachScenes::tick() {
    if (wait_.tick()) callRandomAnim();
}

void BeachScenes::callRandomAnim() {
    const auto play = [this](std::string_view path) { beach_.clip(path).gotoAndPlay(2); };
    switch (beach_.randomRange(1, 7)) {
        case 1: return play("dolphin1");
        case 2: return play("dolphin2");
        case 3: play("dolphin1"); return play("dolphin2");
        case 4: return play("tree.coco.coco");
        case 5: beach_.clip("crab").gotoAndStop("appear"); return beach_.playSound(SOUND_CRAB2);
        case 6: loopCntS_ = 0; return beach_.clip("seagull").gotoAndStop("entry");
        default: return beach_.dog_.show("DogSniff_Artist");
    }
}

void BeachScenes::pokeCrab() {
    beach_.clip("crab").gotoAndStop("goNearDog");
    beach_.playSound(SOUND_CRAB);
}

void BeachScenes::sendGullAway() {
    beach_.clip("seagull").gotoAndStop("goBack");
}

void BeachScenes::react(std::string_view vinka, std::string_view dog) {
    if (beach_.endGame_) return;
    beach_.vinka_.show(vinka);
    if (!dog.empty()) beach_.dog_.show(dog);
}

}  // namespace artist
