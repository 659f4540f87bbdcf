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
        {"PutAway", "", {"fr_rhs1", "fr_rhs2", "fr_rhs3", "fr_rhs4", "fr_rhs5", "fr_rhs6"}},
        {"RingingTelephone", "", {27}},
        {"StationBubble", "", {2}},
        {"StationDesk", "", {2}},
        {"StationHand", "", {3, 4, 5}},
        {"StationThief{as: StationThiefScream, y: 210}", "objMC", {}, 3},
        {"StationThief{as: StationThiefScream, y: 210}", "objMC", {}, 10},
        {"Suspect{n: 1, size: 0.55}", "", {2}},
        {"Suspect{n: 2, size: 0.48}", "", {2}},
        {"Suspect{n: 3, size: 0.55}", "", {2}},
        {"Suspect{n: 4, size: 0.55}", "", {2}},
        {"Suspect{n: 5, size: 0.55}", "", {2}},
        {"Suspect{n: 6, size: 0.55}", "", {2}},
        {"Telephone", "", {3}},
        {"ThiefChoiceBlink", "", {2, 22}},
        {"ThiefGoing3", "", {2}},
        {"ThiefPassingRight", "thief5", {}},
        {"VinkaBinocular2_Police", "", {2}},
        {"ThiefTeasing", "", {"ani1"}},
        {"GroundSlot", "", {"blank"}},
        {"LhsSlot",
         "",
         {"blank", "fr_lhs1", "fr_lhs2", "fr_lhs3", "fr_lhs4", "fr_lhs5", "fr_lhs6"}},
        {"LhsWornSlot",
         "",
         {"blank", "fr_lhs1", "fr_lhs2", "fr_lhs3", "fr_lhs4", "fr_lhs5", "fr_lhs6"}},
    };
    return rows;
}

}  // namespace police
