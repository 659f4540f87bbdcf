#include "kit/module_root.h"

namespace police {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    static const std::vector<kit::Need> rows = {
        {"DeskBubble", "", {2}},
        {"DeskBubble", "hint", {}},
        {"DeskGlass", "", {2}},
        {"JumpingKey", "", {2, 19}},
        {"PassingThief", "", {1, 2, 3, 4, 5}},
        {"RingingTelephone", "", {27}},
        {"StationBubble", "", {2}},
        {"StationDesk", "", {2}},
        {"StationHand", "", {3, 4, 5}},
        {"StationThief{as: StationThiefScream, y: 210}", "objMC", {}, 3},
        {"StationThief{as: StationThiefScream, y: 210}", "objMC", {}, 10},
        {"Telephone", "", {3}},
        {"ThiefGoing3", "", {2}},
        {"ThiefPassingRight", "thief5", {}},
        {"VinkaBinocular2_Police", "", {2}},
        {"ThiefTeasing", "", {"ani1"}},
        {"GroundSlot", "", {"blank"}},
    };
    return rows;
}

}  // namespace police
