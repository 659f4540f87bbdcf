/*
 * Holds the table of clips, children and frames that the module's screens rely on. A row gives a
 * clip, a child's name or an empty one for the clip itself, and the frame numbers or labels asked
 * of it.
 */
#include "kit/module_root.h"

namespace architect {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    // The table is built at the first call and kept for the life of the program, so the returned
    // reference stays good. A row must follow the code that plays the clip: ZidoComesIn has 2
    // because the cat starts there, 13 for its cues and 52 for its ending. Change a frame in a
    // role and its row here has to change with it. DeskWish shows that a clip may have two rows.
    static const std::vector<kit::Need> rows = {
        {"Aeroplane", "", {2, 3, 32}},
        {"CloseUp", "", {2}},
        {"DeskIcon", "", {2, 7}},
        {"DeskWish", "", {2, 3, 4, 5, 7, 9}},
        {"DoorIcon", "", {2, 7}},
        {"Lamp", "", {"off", "on"}},
        {"LollyJar", "", {2, 3, 4}},
        {"RattlingCamera", "", {2, 4, 6}},
        {"RingingMobile", "", {2, 6}},
        {"RorirBarks", "", {8, 25}},
        {"RorirJumps", "", {12, 25}},
        {"RorirVisits{trick: RorirBarks}", "", {2, 7, 43, "ani2"}},
        {"RorirVisits{trick: RorirJumps}", "", {2, 7, 43, "ani2"}},
        {"SiteHand", "", {3}},
        {"SnappingCamera", "", {10}},
        {"Structure", "", {3}},
        {"ToyMouse", "", {2}},
        {"ToyMouse", "rat", {}},
        {"ToyMouseChase", "", {2, 4, 13, 16, 21, 55, 65}},
        {"ToyMouseRuns", "", {2, 3, 16, 36}},
        {"ToyWish", "", {"fr_ball", "fr_lollypop", "fr_remote"}},
        {"TripToLaptop", "baby", {}},
        {"VinkaCamera_Step4_Architect", "", {2}},
        {"VinkaCamera_Step4_Architect", "cam", {}},
        {"VinkaGoBack2_Step4_Architect", "baby", {}},
        {"VinkaGoBackPen_step4_Architect", "baby", {}},
        {"VinkaLappy2_step4_Architect", "trip", {}},
        {"VinkaLappy_step4_Architect", "trip", {}},
        {"VinkaLookAtDown2_Dressup_Architect", "", {2}},
        {"VinkaLookAtDown_Dressup_Architect", "", {2}},
        {"VinkaNormal_DressupArchitect", "", {2}},
        {"VinkaProper_Step4_Architect", "", {2}},
        {"VinkaRemote_Dressup_Architect", "", {2}},
        {"VinkaRuler_Step4_Architect", "baby", {}},
        {"VinkoEraser_Step4_Architect", "baby", {}},
        {"WishBubble{hint: DeskWish}", "", {2}},
        {"WishBubble{hint: DeskWish}", "hint", {}},
        {"WishBubble{hint: ToyWish}", "", {2}},
        {"WishBubble{hint: ToyWish}", "hint", {}},
        {"ZidoComesIn", "", {2, 13, 52}},
        {"ZidoLaughs", "", {4}},
        {"DeskWish", "", {6, 8}},
    };
    return rows;
}

}  // namespace architect
