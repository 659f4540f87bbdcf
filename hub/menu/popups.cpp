#include "hub/menu/popups.h"

#include "hub/menu/sounds.h"

namespace menu {

using namespace kit;

namespace {

// The parents' text shows its end from here on.
constexpr float kLastLinesY = -725;

void closeWith(Screen& popup, Action close) {
    popup.child("btnClose").onClick([&popup, close](const PointerEvent&) {
        close();
        popup.playSound(SOUND_CLICK);
    });
}

}  // namespace

KXCreditScreen::KXCreditScreen(Welcome_Plumdash& root) : Screen(root, "KXCreditScreen") {
    closeWith(*this, [&root] { root.createWelcome(); });
    const auto link = [this](const char* logo, const std::string& url) {
        child(logo).onClick(
            [this, url](const PointerEvent&) { shell().links().open(url, "_blank"); });
    };
    link("ourURL", links::settings().makerSite);
    link("kpwURL", links::settings().kpwHome);
    link("qzgURL", links::settings().qzgHome);
}

ParentScreen::ParentScreen(Welcome_Plumdash& root)
    : Screen(root, "ParentScreen"),
      scroller_({.axis = engine::Property::y,
                 .window = engine::kStage.height,
                 .glide = {.minDuration = 0.3f, .overshootTolerance = 1}}) {
    closeWith(*this, [&root] { root.createWelcome(); });
    Node& text = child("mc");
    scroller_.scroll(text);
    scroller_.onMoved = [this, &text] { child("indicatorMC").visible = text.y > kLastLinesY; };
}

RateUs_Plumdash::RateUs_Plumdash(Welcome_Plumdash& root) : Screen(root, "RateUs_Plumdash") {
    closeWith(*this, [&root] { root.removeRateUs(); });
    onClick([this](const PointerEvent& event) {
        if (event.name() != "BtnYes" && event.name() != "BtnNo") return;
        playSound(SOUND_CLICK);
        shell().links().open(links::settings().ratePage);
        shell().links().getGameLink(links::kProductKey);
    });
}

ExitPopup_Welcome::ExitPopup_Welcome(Welcome_Plumdash& root) : Screen(root, "ExitPopup_Welcome") {
    const auto answer = [this](const char* button, Action action) {
        child(button).onPress([this, action](const PointerEvent&) {
            if (!canClick_) return;
            playSound(SOUND_CLICK);
            action();
        });
    };
    answer("btnYes", [&root] { root.closeGame(); });
    answer("btnNo", [&root] { root.removeExitPopup(); });
    dropIn();
}

void ExitPopup_Welcome::dropIn() {
    moveTo({240.6f, 424.9f});
    Node& panel = child("exitpopup");
    panel.y = -605.55f;
    panel.tween({.y = 0}, 0.6f, Ease::backOut).then([this] { canClick_ = true; });
    Node& patch = child("blackPatch");
    patch.alpha = 0;
    patch.tween({.y = -24.55f, .alpha = 0.9f}, 0.2f, Ease::backOut);
}

}  // namespace menu
