#include "hub/selection/selection_screen.h"

namespace selection {

using namespace kit;

namespace {

constexpr float kVinkaX = 380;
// A tap may wobble this often, and a second try at the same place far more.
constexpr int kMovesInTap = 1;
constexpr int kMovesInSecondTap = 9;

}  // namespace

KXSelectionScreen::KXSelectionScreen(ModuleRoot& root)
    : Screen(root, "KXSelectionScreen"),
      dialogue_(*this, guide_, [this] { openMap(chosenPlace(shell(), 1)); }),
      scroller_({.axis = engine::Property::y,
                 .window = engine::kStage.height,
                 .dragMin = -400,
                 .dragMax = 5}) {
    scroller_.scroll(child("mainMC"), [this] { return canPick_; });
    scroller_.onMoved = [this] { mapMoved(); };
    scroller_.onReleased = [this] { mapReleased(); };
    scroller_.onRest = [this] { canClk_ = true; };
    onClick([this](const PointerEvent& event) { handleClick(event.name()); });
    onFrame([this] { handleEnter(); });
}

void KXSelectionScreen::handleEnter() {
    if (opening_.tickOnce()) {
        openTheDoor();
        addVinkaF();
    }
    guide_.tick();
    const CharacterHolder& vinka = guide_.figure();
    if (vinka.shows("VinkaWelcome") &&
        vinka.clip()->currentFrame() == vinka.clip()->totalFrames()) {
        greetingDone();
    }
}

void KXSelectionScreen::openTheDoor() {
    Clip& leaf = clip("door1");
    leaf.at(leaf.totalFrames(), [this] { child("doorOpen").remove(); });
    leaf.gotoAndPlay(2);
    clip("door2").gotoAndPlay(2);
    playSound(SOUND_DOOROPEN_SELECTION);
}

void KXSelectionScreen::addVinkaF() {
    CharacterHolder& vinka = guide_.figure();
    if (shell().comeToSelection) {
        vinka.show("VinkaNormal");
    } else {
        vinka.show("VinkaWelcome");
        vinka.clip()->gotoAndStop(1);
    }
    vinka.place().tween({.x = kVinkaX}, 0.5f).then([this] { onTweenFinishVinka(); });
}

void KXSelectionScreen::onTweenFinishVinka() {
    if (std::exchange(shell().comeToSelection, false)) {
        dialogue_.start();
    } else {
        guide_.figure().show("VinkaWelcome");
    }
}

void KXSelectionScreen::greetingDone() {
    if (shell().showTutorial) {
        showTutorial();
    } else {
        openMap(&kPlaces.front());
    }
}

void KXSelectionScreen::showTutorial() {
    guide_.figure().show("VinkaNormal");
    tutorial_ = addClip("Tutorial", {240, 400});
    tutorial_->setInert(true);
    child("vinkaMC").raise();
    child("btnHome").raise();
    canPick_ = true;
    shell().showTutorial = false;
    shell().updateSharedObject();
}

void KXSelectionScreen::openMap(const Place* suggestion) {
    canPick_ = canClk_ = takeClk_ = true;
    guide_.rest();
    if (suggestion) clip("hand").gotoAndStop(suggestion->name());
}

void KXSelectionScreen::mapMoved() {
    ++touchCnt_;
    if (std::exchange(everDragged_, true)) return;
    tutorial_.remove();
    takeClk_ = laughsAtRelease_ = true;
}

void KXSelectionScreen::mapReleased() {
    if (std::exchange(laughsAtRelease_, false)) guide_.laugh();
    const Node* target = stage().pointer().target();
    if (!target) return;
    const bool secondTap = target->name == lastClicked_ && touchCnt_ <= kMovesInSecondTap;
    if (secondTap || !placeNamed(target->name)) touchCnt_ = 0;
}

void KXSelectionScreen::handleClick(const std::string& name) {
    lastClicked_ = name;
    if (name == "btnHome") return leaveFor(Movie::menu);
    const Place* place = placeNamed(name);
    if (!place || !canPick_ || !canClk_ || !takeClk_) return;
    if (std::exchange(touchCnt_, 0) <= kMovesInTap) choose(*place);
}

void KXSelectionScreen::choose(const Place& place) {
    clip("map").addClip("StarEffect", child(place.name()).position()).gotoAndPlay(2);
    playSound(SOUND_SPARKLE_SELECTION);
    shell().selectedProf = place.profession;
    root().loadGameThroughTemplate(place.movie);
    // After the teardown, so that she is heard on her way there.
    playSound(place.farewell);
}

}  // namespace selection
