/*
 * Plays small scenes on the beach, drawn at random each time the wait runs out. callRandomAnim
 * only sets a clip going or has the dog sniff; what follows comes from the two role tables, which
 * put props back, play sounds and have Vinka and the dog react. The gull's roles also move its own
 * clip from label to label until it is gone.
 */
#include "professions/artist/beach_scenes.h"

#include "professions/artist/sounds.h"
#include "professions/artist/step3.h"

namespace artist {
namespace {

constexpr char kLaugh[] = "VinkaLaugh_Step3_Artist";

// The dolphins that jump in the backdrop.
constexpr char kBlueDolphin[] = "bgMC.dolphin1";
constexpr char kPinkDolphin[] = "bgMC.dolphin2";
// The coconut that falls from the palm.
constexpr char kCoconut[] = "bgMC.tree.coco.coco";

// The gull and the crab come and go by the labels of their clips.
constexpr char kGull[] = "seagull";
constexpr char kGullGone[] = "blank";
constexpr char kGullComes[] = "entry";
constexpr char kGullFears[] = "fear";
constexpr char kGullLeaves[] = "goBack";
constexpr char kCrab[] = "crab";
constexpr char kCrabComes[] = "appear";
constexpr char kCrabVisitsDog[] = "goNearDog";

}  // namespace

BeachScenes::BeachScenes(Step3_Artist& beach) : beach_(beach) {
    // The actions in the tables take a BeachScenes, so this object goes along with the beach. The
    // tables themselves are static, which lets names() read them before there is a screen.
    kit::direct(beach_, gullRoles(), *this);
    kit::direct(beach_, dolphinAndCoconutRoles(), *this);
}

std::vector<kit::Need> BeachScenes::names(const std::string& beach) {
    std::vector<kit::Need> rows = kit::namesOf(gullRoles(), kit::Where::timeline);
    kit::add(rows, kit::namesOf(dolphinAndCoconutRoles(), kit::Where::timeline));
    // The tables tell nothing of clips and labels that are reached from code alone, so a new label
    // for the gull or the crab has to be added here too.
    kit::add(rows,
             kit::childrenOf(beach, {{kBlueDolphin},
                                     {kPinkDolphin},
                                     {kCoconut, {2}},
                                     {kGull, {kGullGone, kGullComes, kGullFears, kGullLeaves}},
                                     {kCrab, {kCrabComes, kCrabVisitsDog}}}));
    return rows;
}

kit::Roles<BeachScenes> BeachScenes::gullRoles() {
    using Self = BeachScenes;
    const auto lands = [](Self& self) {
        // Vinka's pose is about to change, so the props go back on the sand whatever she was doing
        // with them.
        self.beach_.props_.putBack();
        // A count left from a visit that Vinka cut short would have the bird leave twice.
        self.loopCntF_ = 0;
        self.react("VinkaShock2_Step3_Artist", "DogBark2_Step3_Artist");
        self.beach_.clip(kGull).gotoAndStop(kGullFears);
    };
    const auto leaves = &Self::sendGullAway;
    const auto gone = [](Self& self) { self.beach_.clip(kGull).gotoAndStop(kGullGone); };
    // One gull role leads to the next: arriving ends in the "fear" label, the fright in "goBack"
    // and the leaving in "blank".
    return {
        {"GullArrives", {}, 7, lands},
        {"GullFrightened",
         {{2, SOUND_FLAMINGO}},
         kit::loop(7, 2, &Self::loopCntF_).runningOn().resetting(),
         leaves},
        {"GullLeaves", {}, 7, gone},
    };
}

kit::Roles<BeachScenes> BeachScenes::dolphinAndCoconutRoles() {
    using Self = BeachScenes;
    const auto delights = [](bool evenAtTheEnd) {
        return [evenAtTheEnd](Self& self) {
            self.beach_.props_.putBack();
            self.react(kLaugh);
            // react does nothing once endGame_ is set, but the sound is asked for apart from it.
            // With true, as for the blue dolphin, the laugh is still heard then; with false it is
            // not.
            if (evenAtTheEnd || !self.beach_.endGame_) self.beach_.playSound(SOUND_LAUGH);
        };
    };
    const auto drops = [](Self& self) {
        // A palette that pickUp has hidden stays hidden here; the gull and the dolphins bring back
        // all three.
        self.beach_.props_.putBack({Prop::coconut, Prop::plate});
        self.react(kLaugh, "DogBark_Step3_Artist");
    };
    return {
        {"BlueDolphinJumps", {{2, SOUND_DOLPHIN}, {3, delights(true)}, {8, SOUND_DOLPHIN2}}},
        {"PinkDolphinJumps", {{2, SOUND_DOLPHIN}, {5, delights(false)}, {9, SOUND_DOLPHIN2}}},
        {"CoconutFalls", {{2, drops}, {4, SOUND_COCOFALL}}},
    };
}

void BeachScenes::tick() {
    if (wait_.tick()) callRandomAnim();
}

void BeachScenes::callRandomAnim() {
    const auto play = [this](std::string_view path) { beach_.clip(path).gotoAndPlay(2); };
    // A draw of 3 sets off both dolphins together, and 7 falls to the default.
    switch (beach_.randomRange(1, 7)) {
        case 1: return play(kBlueDolphin);
        case 2: return play(kPinkDolphin);
        case 3: play(kBlueDolphin); return play(kPinkDolphin);
        case 4: return play(kCoconut);
        case 5: beach_.clip(kCrab).gotoAndStop(kCrabComes); return beach_.playSound(SOUND_CRAB2);
        case 6: return beach_.clip(kGull).gotoAndStop(kGullComes);
        // This goes straight to the dog and not through react, so endGame_ does not hold it back.
        default: return beach_.dog_.show("DogSniff_Artist");
    }
}

void BeachScenes::pokeCrab() {
    beach_.clip(kCrab).gotoAndStop(kCrabVisitsDog);
    beach_.playSound(SOUND_CRAB);
}

void BeachScenes::sendGullAway() {
    beach_.clip(kGull).gotoAndStop(kGullLeaves);
}

void BeachScenes::react(std::string_view vinka, std::string_view dog) {
    if (beach_.endGame_) return;
    beach_.vinka_.show(vinka);
    // An empty name, the default, leaves the dog in the pose it has, as when Vinka laughs at a
    // dolphin.
    if (!dog.empty()) beach_.dog_.show(dog);
}

}  // namespace artist
