/*
 * Ends a profession with a dark patch and a panel that drops in, whose button leads to the
 * selection screen. The profession picks a row of `kPanels`, and both the need list and the code
 * that shows the panel build their clip names from that row, so the two agree.
 */
#include "kit/level_up_panel.h"

namespace kit {
namespace {

// Rows are found by the enum's value, so a new profession needs its row at the same place.
struct Panel {
    std::string_view suffix;  // of its two clips
    Point start;
    bool actsOnPress;
};

// In the order of shell::Profession.
constexpr Panel kPanels[] = {
    {"Police", {238, -265}, false},     {"Farmer", {238.75f, -278}, true},
    {"Chef", {236.25f, -274.7f}, true}, {"Doctor", {237.25f, -263}, true},
    {"Artist", {237, -267}, false},     {"Architect", {237.5f, -265.95f}, false},
};

std::string patchOf(const Panel& row) {
    return std::string("BlackPatch_").append(row.suffix);
}

std::string panelOf(const Panel& row) {
    return std::string("LevelUp_").append(row.suffix);
}

// What the panel's code asks of it, named once for the need list and for the code.
constexpr char kText[] = "txtMC";
constexpr int kTextFrame = 2;
constexpr char kButton[] = "btnNextLevelup";
constexpr char kButtonLive[] = "live";

}  // namespace

std::vector<Need> levelUpNeeds(shell::Profession profession) {
    const Panel& row = kPanels[static_cast<size_t>(profession)];
    return {{patchOf(row)},
            {panelOf(row), kText, {kTextFrame}},
            {panelOf(row), kButton, {kButtonLive}}};
}

void showLevelUp(ProfessionRoot& root, Screen& screen) {
    // Only the first call acts; later ones return until `ModuleRoot::Main` clears the flag at the
    // start of a game.
    if (std::exchange(root.shell().levelupDone, true)) return;
    const Panel& row = kPanels[static_cast<size_t>(root.profession())];
    // Comes before the panel's own sound, which it would otherwise cut off.
    screen.sounds().stopAllSoundEffects();

    Clip& patch = screen.addClip(patchOf(row));
    patch.name = "blackPatch";
    patch.alpha = 0;
    patch.tween({.alpha = 0.8f}, 0.3f);

    Clip& panel = screen.addClip(panelOf(row), row.start);
    panel.name = "levelUp";
    panel.clip(kText).gotoAndStop(kTextFrame);

    Clip& button = panel.clip(kButton);
    button.gotoAndStop(kButtonLive);
    button.takesInput = false;
    const auto leave = [&screen](const PointerEvent&) { screen.leaveFor(Movie::selection); };
    row.actsOnPress ? button.onPress(leave) : button.onClick(leave);

    // `backOut` carries the panel past 400 and back, so the button takes input only when the
    // movement has ended.
    panel.tween({.y = 400}, 0.5f, Ease::backOut).then([&button] { button.takesInput = true; });
    screen.playSound({"SOUND_LEVELUP"});
}

}  // namespace kit
