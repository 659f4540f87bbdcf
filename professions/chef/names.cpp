/*
 * Keeps one hand-written table of the names that the chef's screens use as strings, and gives
 * every caller the same copy of it. A row holds a clip, a child in it and the frames or labels
 * asked for; some rows add a number and a flag. The table isn't derived from the screens, so a
 * clip, child or label renamed there has to be changed here too. The restaurant builds its own
 * rows in Step4_Chef::names(), from the constants it plays with.
 */
#include "kit/module_root.h"

namespace chef {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    // Built on the first call and kept, so the reference stays good. A clip's arguments are part
    // of its name: the brown and the grey FloorMouse have two rows each.
    static const std::vector<kit::Need> rows = {
        {"BunnyVisits", "", {2}},
        {"CakeMouse{coat: brown}", "", {"blank", "laugh", "runAway"}},
        {"CakeMouse{coat: grey}", "", {"blank", "laugh", "runAway"}},
        {"CardMachine", "", {2}},
        {"CarriedMouse", "", {"brown", "grey"}},
        {"CaughtMouse", "", {"brown", "grey"}},
        {"CuckooClock", "cuckoo", {}},
        {"CuckooHatch", "", {"out", "shut"}},
        {"DiziVisits", "", {2, "crawl"}},
        {"FloorMouse{coat: brown, depth: -36, far: 130}", "", {"goOut", "roundDone"}},
        {"FloorMouse{coat: brown, depth: -36, far: 130}", "laughing", {}},
        {"FloorMouse{coat: grey, depth: -8, far: 340}", "", {"goOut", "roundDone"}},
        {"FloorMouse{coat: grey, depth: -8, far: 340}", "laughing", {}},
        {"HallDoor", "", {"open", "shut"}},
        {"HallDoor", "doorVinka", {}, 2},
        {"IntroHand", "", {"door", "none", "vinka"}},
        {"Knocking", "", {2, "knockAnim"}},
        {"MouseBubble", "", {2, 3}},
        {"MouseBubble", "hint", {}},
        {"MouseHint", "", {"Mouse_One", "Mouse_Two"}},
        {"MouseHint", "left", {}, 2},
        {"Phone", "", {"lifted", "rest", "ring"}},
        {"Phone", "phnReceiver", {}, 2},
        {"RorirVisits", "", {2}},
        {"TrapIconPops", "", {2, 7}},
        {"VinkaComesIn", "", {2}},
        {"VinkaEntersKitchen", "", {2, 5}},
        {"VinkaEntersKitchen", "vinka1", {}, 1, true},
        {"WishBubble{hint: WishHint, last: 3}", "", {2}},
        {"WishBubble{hint: WishHint, last: 3}", "hint", {}},
        {"Zidiz",
         "",
         {"cleanFace", "drinkWater", "eatFoodItem", "foodItemYummy", "greatChef", "normal"}},
        {"ZidizDrinks", "zidizFood", {}},
        {"ZidizEats", "zidizFood", {}},
        {"ZidizPraises", "zidizFood", {}},
        {"ZidizSavours", "zidizFood", {}},
        {"ZidizSits", "zidizFood", {}},
        {"ZidizWipes", "zidizFood", {}},
        {"ZidoVisits", "", {2, "goAway"}},
    };
    return rows;
}

}  // namespace chef
