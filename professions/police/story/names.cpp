#include "kit/module_root.h"

namespace police_story {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    static const std::vector<kit::Need> rows = {
        {"ChoiceHand", "", {2}},
        {"DoorIcon", "", {2, 7}},
        {"KXPoliceStory"},
        {"KXPoliceStory", "bagMC", {}},
        {"KXPoliceStory", "hand1", {}},
        {"KXPoliceStory", "pIcon", {}},
        {"KXPoliceStory", "thiefMC", {}, 1, true},
        {"KXPoliceStory", "vinkaMC", {}, 1, true},
        {"LootBag", "", {2}},
        {"ThiefAffraid", "", {2, 8}},
        {"ThiefCollectingDiamond", "", {2, 36, 44}},
        {"ThiefRunAway", "", {2, 5}},
        {"VinkaHurryUpPS", "", {9, 22}},
        {"VinkaKnockPS", "", {2, 4, 8, 11}},
        {"VinkaNormalP", "", {2}},
        {"VinkaNormalP2", "", {2}},
        {"VinkaShock", "", {2, 8}},
        {"VinkaWorried", "", {2, 3, 42}},
        {"VinkaHurryUpPS", "", {2}},
    };
    return rows;
}

}  // namespace police_story
