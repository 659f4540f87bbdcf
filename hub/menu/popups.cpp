/*
 * Builds the four screens that the menu root puts up: credits, parents' page, rating question and
 * exit question. Each wires its buttons in its constructor and leaves its removal to the root,
 * which holds it and also keeps the state that Back depends on.
 */
#include "hub/menu/popups.h"

#include "hub/menu/sounds.h"

namespace menu {

using namespace kit;

namespace {

// The parents' text shows its end from here on.
constexpr float kLastLinesY = -725;

constexpr char kClose[] = "btnClose";

// The makers' logos, each with the page that it opens.
constexpr std::pair<const char*, std::string links::Settings::*> kLogos[] = {
    {"ourURL", &links::Settings::makerSite},
    {"kpwURL", &links::Settings::kpwHome},
    {"qzgURL", &links::Settings::qzgHome},
};

constexpr char kText[] = "mc";
constexpr char kArrow[] = "indicatorMC";

constexpr char kYes[] = "btnYes";
constexpr char kNo[] = "btnNo";
constexpr char kPanel[] = "exitpopup";
constexpr char kPatch[] = "blackPatch";

// The screen closes before the click sounds, since createWelcome stops all sound effects and would
// cut a click played ahead of it.
void closeWith(Screen& popup, Action close) {
    popup.child(kClose).onClick([&popup, close](const PointerEvent&) {
        close();
        popup.playSound(SOUND_CLICK);
    });
}

}  // namespace

std::vector<Need> KXCreditScreen::names() {
    std::vector<Need> rows = childrenOf(kSymbol, {{kClose, {}, 1, true}});
    for (const auto& [logo, page] : kLogos) rows.push_back({kSymbol, logo, {}, 1, true});
    return rows;
}

KXCreditScreen::KXCreditScreen(Welcome_Plumdash& root) : Screen(root, kSymbol) {
    closeWith(*this, [&root] { root.createWelcome(); });
    for (const auto& [logo, page] : kLogos) {
        // The address is copied when the screen is built, so a later change of the settings shows
        // only on the next visit.
        child(logo).onClick([this, url = links::settings().*page](const PointerEvent&) {
            shell().links().open(url, "_blank");
        });
    }
}

std::vector<Need> ParentScreen::names() {
    return childrenOf(kSymbol,
                      {{kClose, {}, 1, true}, {kText, {}, 1, true}, {kArrow, {}, 1, true}});
}

ParentScreen::ParentScreen(Welcome_Plumdash& root)
    : Screen(root, kSymbol),
      scroller_({.axis = engine::Property::y,
                 .window = engine::kStage.height,
                 .glide = {.minDuration = 0.3f, .overshootTolerance = 1}}) {
    closeWith(*this, [&root] { root.createWelcome(); });
    Node& text = child(kText);
    scroller_.scroll(text);
    // The arrow hints that there is more text below. With the text at -700 it shows; at -725 or
    // beyond it is hidden, and scrolling back brings it out again.
    scroller_.onMoved = [this, &text] { child(kArrow).visible = text.y > kLastLinesY; };
}

std::vector<Need> RateUs_Plumdash::names() {
    // Its answers, which a tap is compared with.
    return childrenOf(kSymbol,
                      {{kClose, {}, 1, true}, {"BtnNo", {}, 1, true}, {"BtnYes", {}, 1, true}});
}

RateUs_Plumdash::RateUs_Plumdash(Welcome_Plumdash& root) : Screen(root, kSymbol) {
    closeWith(*this, [&root] { root.removeRateUs(); });
    onClick([this](const PointerEvent& event) {
        // The handler sits on the whole screen and sorts taps by name, so other taps have to be
        // dropped here. The close button has a handler of its own.
        if (!event.is("BtnYes") && !event.is("BtnNo")) return;
        playSound(SOUND_CLICK);
        shell().links().open(links::settings().ratePage);
        shell().links().getGameLink(links::kProductKey);
    });
}

std::vector<Need> ExitPopup_Welcome::names() {
    return childrenOf(
        kSymbol,
        {{kYes, {}, 1, true}, {kNo, {}, 1, true}, {kPanel, {}, 1, true}, {kPatch, {}, 1, true}});
}

ExitPopup_Welcome::ExitPopup_Welcome(Welcome_Plumdash& root) : Screen(root, kSymbol) {
    const auto answer = [this](const char* button, Action action) {
        child(button).onPress([this, action](const PointerEvent&) {
            // Presses made while the panel is still dropping are ignored rather than kept for
            // later.
            if (!canClick_) return;
            playSound(SOUND_CLICK);
            action();
        });
    };
    answer(kYes, [&root] { root.closeGame(); });
    answer(kNo, [&root] { root.removeExitPopup(); });
    dropIn();
}

void ExitPopup_Welcome::dropIn() {
    moveTo({240.6f, 424.9f});
    Node& panel = child(kPanel);
    panel.y = -605.55f;
    // backOut carries the panel a little past 0 before it settles, and the answers open only when
    // the whole 0.6 seconds are over.
    panel.tween({.y = 0}, 0.6f, Ease::backOut).then([this] { canClick_ = true; });
    Node& patch = child(kPatch);
    patch.alpha = 0;
    // The patch is done in 0.2 seconds, so the menu is already dimmed while the panel is on its
    // way.
    patch.tween({.y = -24.55f, .alpha = 0.9f}, 0.2f, Ease::backOut);
}

}  // namespace menu
