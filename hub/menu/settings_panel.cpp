/*
 * Slides the settings panel out and back and ties its two switches to the shell's sound flags.
 * slideOut creates the panel afresh, and slideBack removes it once it is out of sight. In between,
 * a press anywhere but on the listed controls sends it back. isOut_ is true only while the panel
 * stands fully out, which keeps the two slides from overlapping.
 */
#include "hub/menu/settings_panel.h"

#include <algorithm>

#include "hub/menu/sounds.h"

namespace menu {

using namespace kit;

namespace {

constexpr Point kHidden{430, 880};
// The panel rises from 880 to 542, that is by 338, and goes back the same way.
constexpr float kOutY = 542;
constexpr float kSlideSeconds = 0.3f;

constexpr char kPanel[] = "SettingOptions1";
constexpr char kMask[] = "maskMC";
// Each switch shows this frame while what it switches is off.
constexpr int kOff = 2;
// The flags say what is off, so true means silent and puts the switch on frame 2.
constexpr std::pair<const char*, bool shell::Shell::*> kSwitches[] = {
    {"musicMC", &shell::Shell::Music_Off}, {"effectsMC", &shell::Shell::Sound_Off}};

struct Sides {
    const char* toggle;
    const char* on;
    const char* off;
};
constexpr Sides kSides[] = {{"musicMC", "s1", "s2"}, {"effectsMC", "s3", "s4"}};

// A press on one of these leaves the panel where it is, so that the click which follows still
// finds its control.
constexpr std::array kKeepItOut{"btnMoreGames", "btnCredits", "btnParents", "btnRateUs",
                                "s1",           "s2",         "s3",         "s4"};

}  // namespace

// Its button is among the intro's pieces.
std::vector<Need> SettingsPanel::names(const std::string& screen) {
    std::vector<Need> rows{{screen, kMask, {}, 1, true}, {kPanel}};
    for (const auto& [name, off] : kSwitches) rows.push_back({kPanel, name, {kOff}});
    // The menu's controls that it holds, which a tap is compared with.
    for (const char* control : {"btnContactUs", "btnCredits", "btnMoreGames", "btnParents"})
        rows.push_back({kPanel, control, {}, 1, true});
    // The switches' sides, on which a press keeps it out: the side shown while on, and while off.
    for (const auto& [toggle, on, off] : kSides) {
        rows.push_back({kPanel, std::string(toggle) + "." + on, {}, 1, true});
        // The off side is there only on frame 2, hence the frame that the switch is sent to first.
        rows.push_back({.clip = kPanel,
                        .child = std::string(toggle) + "." + off,
                        .anyChild = true,
                        .sentTo = {kOff}});
    }
    return rows;
}

SettingsPanel::SettingsPanel(Screen& screen) : screen_(screen) {
    screen.onPress([this](const PointerEvent& event) { handleDown(event); });
}

void SettingsPanel::slideOut() {
    screen_.playSound(SOUND_ICONAPPEAR);
    // The button stays inert until slideBack has removed the panel, so a second one can't be added
    // over the first.
    screen_.child("btnSetting").setInert(true);

    panel_ = screen_.child(kMask).add<Clip>(screen_.assets(), kPanel);
    panel_->name = "settingOptions";
    panel_->moveTo(kHidden);
    panel_->tween({.y = kOutY}, kSlideSeconds, Ease::cubicOut).then([this] { isOut_ = true; });
    for (const auto& [name, off] : kSwitches) wireSwitch(name, off);
}

void SettingsPanel::wireSwitch(const char* name, bool shell::Shell::*switchedOff) {
    // A reference to the shell's own flag, so the choice outlasts the panel, and the next one
    // opens with its switches set to match.
    bool& off = screen_.shell().*switchedOff;
    Clip& toggle = panel_->clip(name);
    const auto show = [&toggle, &off] { toggle.gotoAndStop(off ? kOff : 1); };
    show();
    toggle.onClick([this, &off, show](const PointerEvent&) {
        off = !off;
        show();
        screen_.root().checkSound();
    });
}

void SettingsPanel::handleDown(const PointerEvent& event) {
    const auto keeps = [&](const char* name) { return event.is(name); };
    // A press during the slide out is ignored, as isOut_ is set only at its end.
    if (isOut_ && std::none_of(kKeepItOut.begin(), kKeepItOut.end(), keeps)) slideBack();
}

void SettingsPanel::slideBack() {
    screen_.playSound(SOUND_ICONAPPEAR);
    // Cleared before the tween starts, or another press on the way back would start a second slide
    // and a second removal.
    isOut_ = false;
    panel_->tween({.y = kHidden.y}, kSlideSeconds, Ease::cubicOut).then([this] {
        panel_.remove();
        screen_.child("btnSetting").setInert(false);
    });
}

}  // namespace menu
