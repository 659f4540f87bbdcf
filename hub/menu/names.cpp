/*
 * Lists the symbols, children, frames and labels that the menu's code reaches by name. The names()
 * functions of the screens gather such rows from the code's own constants, whereas this table is
 * literal. A frame or label changed in the code therefore has to be changed here as well.
 */
#include "kit/module_root.h"

namespace menu {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    // Sorted by symbol and then by child, which makes a row easy to find. The frames follow the
    // code that uses them: in {2, 13, "ani1"} for VinkaMusician, 2 is where Intro starts the baby,
    // 13 is where its steps end, and "ani1" is the label it then goes on from. The slot rows carry
    // the three figures' names because Intro labels each costume slot with the entry's own name.
    static const std::vector<kit::Need> rows = {
        {"BibSlot", "", {"farmer", "musician", "police"}},
        {"BottomSlot", "", {"farmer", "musician", "police"}},
        {"CapBackSlot", "", {"farmer", "musician", "police"}},
        {"CapSlot", "", {"farmer", "musician", "police"}},
        {"CuffSlot", "", {"farmer", "musician", "police"}},
        {"ExitPopup_Welcome"},
        {"ExitPopup_Welcome", "blackPatch", {}, 1, true},
        {"ExitPopup_Welcome", "btnNo", {}, 1, true},
        {"ExitPopup_Welcome", "btnYes", {}, 1, true},
        {"ExitPopup_Welcome", "exitpopup", {}, 1, true},
        {"KXCreditScreen"},
        {"KXCreditScreen", "btnClose", {}, 1, true},
        {"KXCreditScreen", "kpwURL", {}, 1, true},
        {"KXCreditScreen", "ourURL", {}, 1, true},
        {"KXCreditScreen", "qzgURL", {}, 1, true},
        {"KXSoundSymbol", "", {2}},
        {"KXSoundSymbol1", "", {2}},
        {"KXWelcome"},
        {"KXWelcome", "btnGallery", {}, 1, true},
        {"KXWelcome", "btnPlay", {}, 1, true},
        {"KXWelcome", "btnRateUs", {}, 1, true},
        {"KXWelcome", "btnSetting", {}, 1, true},
        {"KXWelcome", "btnSkip", {}, 1, true},
        {"KXWelcome", "cap", {}, 1, true},
        {"KXWelcome", "farmer", {}},
        {"KXWelcome", "maskMC", {}, 1, true},
        {"KXWelcome", "musician", {}},
        {"KXWelcome", "oneMC", {}, 1, true},
        {"KXWelcome", "police", {}},
        {"KXWelcome", "threeMC", {}, 1, true},
        {"KXWelcome", "twoMC", {}, 1, true},
        {"LegSlot", "", {"farmer", "musician", "police"}},
        {"ParentScreen"},
        {"ParentScreen", "btnClose", {}, 1, true},
        {"ParentScreen", "indicatorMC", {}, 1, true},
        {"ParentScreen", "mc", {}, 1, true},
        {"RateUs_Plumdash"},
        {"RateUs_Plumdash", "btnClose", {}, 1, true},
        {"SettingOptions1"},
        {"SettingOptions1", "effectsMC", {}},
        {"SettingOptions1", "musicMC", {}},
        {"ShaftSlot", "", {"farmer", "musician", "police"}},
        {"ShinSlot", "", {"farmer", "musician", "police"}},
        {"ShoesSlot", "", {"farmer", "musician", "police"}},
        {"SleeveSlot", "", {"farmer", "musician", "police"}},
        {"TopBackSlot", "", {"farmer", "musician", "police"}},
        {"TopSlot", "", {"farmer", "musician", "police"}},
        {"VinkaChefNormalStep2", "", {2, 17, "ani1"}},
        {"VinkaEnter", "", {2, "end"}},
        {"VinkaEnter", "baby", {}},
        {"VinkaEnterDown", "", {"end"}},
        {"VinkaEnterDown", "baby", {}},
        {"VinkaEnterGuitar", "", {"end"}},
        {"VinkaEnterGuitar", "baby", {}},
        {"VinkaFarmer", "", {2, 10, "ani1"}},
        {"VinkaMusician", "", {2, 13, "ani1"}},
    };
    // The table is built on the first call and kept for the rest of the run, so callers may hold
    // on to the reference.
    return rows;
}

}  // namespace menu
