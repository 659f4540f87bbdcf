#include "kit/module_root.h"

namespace police_story {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    static const std::vector<kit::Need> rows = {
        {"ChoiceHand", "", {2}},
        {"KXPoliceStory", "bagMC", {}},
        {"KXPoliceStory", "hand1", {}},
        {"KXPoliceStory", "pIcon", {}},
        {"KXPoliceStory", "thiefMC", {}, 1, true},
        {"KXPoliceStory", "vinkaMC", {}, 1, true},
        {"LootBag", "", {2}},
    };
    return rows;
}

}  // namespace police_story
