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
        {"ScrollMC_Selection", "architect", {}, 1, true},
        {"ScrollMC_Selection", "artist", {}, 1, true},
        {"ScrollMC_Selection", "chef", {}, 1, true},
        {"ScrollMC_Selection", "doctor", {}, 1, true},
        {"ScrollMC_Selection", "farmer", {}, 1, true},
        {"ScrollMC_Selection", "hand", {}},
        {"ScrollMC_Selection", "police", {}, 1, true},
        {"StarEffect", "", {2}},
        {"Tutorial"},
    };
    return rows;
}

}  // namespace selection
