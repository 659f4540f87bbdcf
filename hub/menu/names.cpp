#include "kit/module_root.h"

namespace menu {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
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
        {"KXWelcome"},
        {"KXWelcome", "btnGallery", {}, 1, true},
        {"KXWelcome", "btnPlay", {}, 1, true},
        {"KXWelcome", "btnRateUs", {}, 1, true},
        {"KXWelcome", "btnSetting", {}, 1, true},
        {"KXWelcome", "btnSkip", {}, 1, true},
        {"KXWelcome", "cap", {}, 1, true},
        {"KXWelcome", "farmer", {}},
        {"KXWelcome", "musician", {}},
        {"KXWelcome", "oneMC", {}, 1, true},
        {"KXWelcome", "police", {}},
        {"KXWelcome", "threeMC", {}, 1, true},
        {"KXWelcome", "twoMC", {}, 1, true},
        {"LegSlot", "", {"farmer", "musician", "police"}},
        {"ShaftSlot", "", {"farmer", "musician", "police"}},
        {"ShinSlot", "", {"farmer", "musician", "police"}},
        {"ShoesSlot", "", {"farmer", "musician", "police"}},
        {"SleeveSlot", "", {"farmer", "musician", "police"}},
        {"TopBackSlot", "", {"farmer", "musician", "police"}},
        {"TopSlot", "", {"farmer", "musician", "police"}},
        {"VinkaChefNormalStep2", "", {"ani1", 2, 8, 17}},
        {"VinkaEnter", "", {"end", 2, 3, 8}},
        {"VinkaEnter", "baby", {}},
        {"VinkaEnterDown", "", {"end", 2, 7}},
        {"VinkaEnterDown", "baby", {}},
        {"VinkaEnterGuitar", "", {"end", 2, 7}},
        {"VinkaEnterGuitar", "baby", {}},
        {"VinkaFarmer", "", {"ani1", 2, 10}},
        {"VinkaMusician", "", {"ani1", 2, 6, 13}},
        {"KXCreditScreen"},
        {"KXCreditScreen", "btnClose", {}, 1, true},
        {"KXCreditScreen", "kpwURL", {}, 1, true},
        {"KXCreditScreen", "ourURL", {}, 1, true},
        {"KXCreditScreen", "qzgURL", {}, 1, true},
        {"KXSoundSymbol", "", {2}},
        {"KXSoundSymbol1", "", {2}},
        {"KXWelcome", "maskMC", {}, 1, true},
        {"ParentScreen"},
        {"ParentScreen", "btnClose", {}, 1, true},
        {"ParentScreen", "indicatorMC", {}, 1, true},
        {"ParentScreen", "mc", {}, 1, true},
        {"RateUs_Plumdash"},
        {"RateUs_Plumdash", "btnClose", {}, 1, true},
        {"SettingOptions1"},
        {"SettingOptions1", "effectsMC", {}},
        {"SettingOptions1", "musicMC", {}},
    };
    return rows;
}

}  // namespace menu
