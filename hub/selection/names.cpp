#include "kit/module_root.h"

namespace selection {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    static const std::vector<kit::Need> rows = {
        {"DoorLeaf{end: -244, last: 7, start: 0, wait: 1}", "", {2, 7}},
        {"DoorOpen_Selection", "door1", {}},
        {"DoorOpen_Selection", "door2", {}},
        {"KXSelectionScreen"},
        {"KXSelectionScreen", "btnHome", {}, 1, true},
        {"KXSelectionScreen", "bubbleV", {}},
        {"KXSelectionScreen", "doorOpen", {}, 1, true},
        {"KXSelectionScreen", "mainMC", {}, 1, true},
        {"KXSelectionScreen", "map", {}},
        {"KXSelectionScreen", "momMC", {}, 1, true},
        {"KXSelectionScreen", "vinkaMC", {}, 1, true},
        {"MapHand", "", {"architect", "artist", "chef", "doctor", "farmer", "police"}},
        {"MapHint",
         "",
         {"visitartist", "visitchef", "visitclinic", "visitfarm", "visitpolice", "visitsite"}},
        {"MapHintBubble", "", {2, 3}},
        {"MapHintBubble", "hint", {}, 2},
        {"MomBeing", "", {2, 5, 55}},
        {"MomComing", "", {2, 4}},
        {"MomGoing", "", {2}},
        {"MomLaugh", "", {2, 6}},
        {"MomLookAtVinka", "", {2}},
        {"MomNormal", "", {2}},
        {"MomRight", "", {2, 5, 19}},
        {"MomWhatLearn", "", {2, 5, 34}},
        {"ScrollMC_Selection", "architect", {}, 1, true},
        {"ScrollMC_Selection", "artist", {}, 1, true},
        {"ScrollMC_Selection", "chef", {}, 1, true},
        {"ScrollMC_Selection", "doctor", {}, 1, true},
        {"ScrollMC_Selection", "farmer", {}, 1, true},
        {"ScrollMC_Selection", "hand", {}},
        {"ScrollMC_Selection", "police", {}, 1, true},
        {"StarEffect", "", {2}},
        {"Tutorial"},
        {"VinkaExplore", "", {2, 3, 45}},
        {"VinkaHurryupS", "", {2, 7, 15}},
        {"VinkaKnockS", "", {2, 4, 8, 10}},
        {"VinkaLaugh", "", {2, 6}},
        {"VinkaLookAtMomS", "", {2}},
        {"VinkaNormal", "", {2}},
        {"VinkaSaying", "", {2, 4, 105}},
        {"VinkaWelcome", "", {2, 6, 65}},
        {"VinkaYes_Selection", "", {2, 4, 68}},
    };
    return rows;
}

}  // namespace selection
