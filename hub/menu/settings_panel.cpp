#include "hub/menu/settings_panel.h"

#include <algorithm>

#include "hub/menu/sounds.h"

namespace menu {

using namespace kit;

namespace {

constexpr Point kHidden{430, 880};
constexpr float kOutY = 542;
constexpr float kSlideSeconds = 0.3f;

constexpr std::array kKeepItOut{"btnMoreGames", "btnCredits", "btnParents", "btnRateUs",
                                "s1",           "s2",         "s3",         "s4"};

}  // namespace

SettingsPanel::SettingsPanel(Screen& screen) : screen_(screen) {
    screen.onPress([this](const PointerEvent& event) { handleDown(event.name()); });
}

void SettingsPanel::slideOut() {
    screen_.playSound(SOUND_ICONAPPEAR);
    screen_.child("btnSetting").setInert(true);

    panel_ = screen_.child("maskMC").add<Clip>(screen_.assets(), "SettingOptions1");
    panel_->name = "settingOptions";
    panel_->moveTo(kHidden);
    panel_->tween({.y = kOutY}, kSlideSeconds, Ease::cubicOut).then([this] { isOut_ = true; });
    wireSwitch("musicMC", screen_.shell().Music_Off);
    wireSwitch("effectsMC", screen_.shell().Sound_Off);
}

void SettingsPanel::wireSwitch(const char* name, bool& off) {
    Clip& toggle = panel_->clip(name);
    const auto show = [&toggle, &off] { toggle.gotoAndStop(off ? 2 : 1); };
    show();
    toggle.onClick([this, &off, show](const PointerEvent&) {
        off = !off;
        show();
        screen_.root().checkSound();
    });
}

void SettingsPanel::handleDown(const std::string& name) {
    if (isOut_ && !std::count(kKeepItOut.begin(), kKeepItOut.end(), name)) slideBack();
}

void SettingsPanel::slideBack() {
    screen_.playSound(SOUND_ICONAPPEAR);
    isOut_ = false;
    panel_->tween({.y = kHidden.y}, kSlideSeconds, Ease::cubicOut).then([this] {
        panel_.remove();
        screen_.child("btnSetting").setInert(false);
    });
}

}  // namespace menu
