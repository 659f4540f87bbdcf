/*
 * Runs the part of a dress-up that the professions share, from the arrival of the buttons to the
 * tap on Done. `appearBtns` slides the side buttons in and then opens the strip, which sets
 * `canPick` once its first row has landed. From then on `onClk` sends taps to the profession's
 * handlers, the strip or the camera. A picked item's slot leaves `untried_`, and the next swap of
 * Vinka's clip shows Done if none is left. The outfit is kept apart from the figure, so each new
 * clip can be dressed from it.
 */
#include "kit/dress_up_screen.h"

namespace kit {
namespace {

constexpr float kSideButtonBlur = 30;

Camera::Setup hidingControls(Camera::Setup setup) {
    setup.hidden.insert(setup.hidden.end(), {"btnCamera", "btnReset", "btnRandom", "btnDone",
                                             "btnBack", "subContainer", "mc2"});
    return setup;
}

}  // namespace

// The strip holds a reference to `canPick` and opens and shuts it directly. Several initialisers
// read `setup`, and so does the body, so none of them may move from it.
DressUpScreen::DressUpScreen(ProfessionRoot& root, std::string_view symbol, Setup setup)
    : Screen(root, symbol),
      outfit(setup.start),
      vinka(*this, "vinkaMC"),
      strip(*this, canPick, setup.categories, setup.panelAppear, setup.gentleThrow),
      cameraButton(*this, setup.cameraButton),
      start_(setup.start),
      buttonsAppear_(setup.buttonsAppear),
      doneAppear_(setup.doneAppear),
      camera_(root, *this, hidingControls(setup.camera)) {
    // A set: two categories that share a slot count once, and a pick from either settles both.
    for (const Category& category : setup.categories) untried_.insert(category.slot);
    vinka.beforeSwap = [this] {
        // Done is looked at here and not at the tap, so it slides in with the first swap after the
        // last slot was tried.
        appearFinishBtn();
        onSwap();
    };
    vinka.afterSwap = [this](Clip& figure) { dress(figure); };
    onClick([this](const PointerEvent& event) { onClk(event); });
}

std::vector<Need> DressUpScreen::names(std::string_view symbol, const Setup& setup) {
    const std::string clip(symbol);
    std::vector<Need> rows = wardrobeNames(setup.categories, setup.start, setup.lacking);
    for (const Category& category : setup.categories) {
        rows.push_back({std::string(category.strip)});
        rows.push_back(stripNames(category));
    }
    for (const char* control :
         {"btnBack", "btnDone", "btnN", "btnRandom", "btnReset", "subContainer", "vinkaMC"})
        rows.push_back({clip, control, {}, 1, true});
    for (std::string_view way : setup.waysOut)
        rows.push_back({clip, std::string(way), {}, 1, true});
    kit::add(rows, cameraNames(clip, setup.cameraButton));
    // Done comes inside the holder of the same name.
    rows.push_back({clip, "btnDone.btnDone", {2}});
    return rows;
}

void DressUpScreen::appearBtns() {
    const auto slideIn = [](Node& button) -> Tween& {
        button.blur.x = kSideButtonBlur;
        return button.tween({.x = 41, .blurX = 0}, 0.5f, Ease::strongOut);
    };
    slideIn(child("btnRandom"));
    slideIn(child("btnReset")).then([this] { strip.open(); });
    playSound(buttonsAppear_);
}

void DressUpScreen::appearFinishBtn() {
    // The flag is exchanged only when `untried_` is empty, because `||` stops at the first true
    // operand. Calls that come too early therefore leave it unset, and after the first success
    // later calls return here.
    if (!untried_.empty() || std::exchange(doneShown_, true)) return;
    Node& button = child("btnDone");
    button.clip("btnDone").gotoAndPlay(2);
    button.tween({.x = 432.4f}, 0.5f, Ease::strongOut);
    playSound(doneAppear_);
}

void DressUpScreen::setDressup() {
    // With no clip there is nothing to dress now; the changed outfit shows after the next swap,
    // through `afterSwap`.
    if (Clip* figure = vinka.clip()) dress(*figure);
}

// Does not touch `untried_`: slots filled by chance do not count towards Done.
void DressUpScreen::wearRandomOutfit() {
    outfit.wearRandom(random(), strip.categories());
    setDressup();
}

void DressUpScreen::wearStartOutfit() {
    outfit = start_;
    setDressup();
}

void DressUpScreen::onClk(const PointerEvent& event) {
    if (endGame || !canPick) return;
    if (event.is("btnRandom")) return onRandom();
    if (event.is("btnReset")) return onReset();
    if (event.is("btnCamera")) return takePicture();
    if (event.is("btnDone")) return finish();
    if (event.is("btnHome")) return leaveFor(Movie::menu);
    if (event.is("btnSelection")) return leaveFor(Movie::selection);
    if (event.is("btnN") || event.is("btnBack")) {
        playSound(kClick);
        return strip.turn(event.name() == "btnN" ? 1 : -1);
    }
    // The name is read against the category now in the strip, so "top3" means nothing while the
    // shoes are shown. It must also lie in the row `mc2`, and the click must not end a drag.
    if (const auto item = Item::in(strip.currentSelection(), event.name());
        item && event.within("mc2") && strip.takesPicks()) {
        // Erased before `onItem`, so that a swap started there already counts this slot. Erasing a
        // slot that was tried before changes nothing.
        untried_.erase(item->slot);
        onItem(*item);
    }
}

void DressUpScreen::takePicture() {
    cameraButton.rest();
    canPick = false;
    camera_.shoot([this] { canPick = true; });
}

void DressUpScreen::finish() {
    sounds().stopAllSoundEffects();
    // Nothing here clears `endGame`, so `onClk` refuses taps from now on even if `canPick` is set
    // again.
    endGame = true;
    canPick = false;
    onDone();
}

}  // namespace kit
