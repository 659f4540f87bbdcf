/*
 * Runs the profession map from the opening door to the chosen module. The frame handler waits,
 * opens the door and slides Vinka in; then either her greeting or the talk with the mother plays,
 * and its end opens the map or, after the greeting, may show the tutorial first. A place is chosen
 * only while canPick_, canClk_ and takeClk_ are all set: openMap sets them together, while the
 * tutorial sets the first and leaves the others to a drag. The scroller's callbacks count moves in
 * touchCnt_, and handleClick reads that count to tell a tap from a drag.
 */
#include "hub/selection/selection_screen.h"

namespace selection {

using namespace kit;

namespace {

constexpr float kVinkaX = 380;
// A tap may wobble this often, and a second try at the same place far more.
constexpr int kMovesInTap = 1;
constexpr int kMovesInSecondTap = 9;

constexpr char kHome[] = "btnHome";
constexpr char kScrolled[] = "mainMC";
constexpr char kTutorial[] = "Tutorial";
constexpr char kStar[] = "StarEffect";
// The map, with a place for each profession and the hand that points at one.
constexpr char kMapIn[] = "map";
constexpr char kHand[] = "map.hand";
std::string onMap(std::string_view place) {
    return std::string(kMapIn) + "." + std::string(place);
}
// The door, whose two leaves open from frame 2, and which then goes.
constexpr char kDoorIn[] = "doorOpen";
constexpr std::array kLeaves{"doorOpen.door1", "doorOpen.door2"};

}  // namespace

// The rows match what this screen, the guide and the dialogue look up by name, so a new child or
// frame needs its row too.
std::vector<Need> KXSelectionScreen::names() {
    std::vector<Need> rows = Guide::names(kSymbol);
    kit::add(rows, MotherDialogue::names(kSymbol));
    kit::add(rows, childrenOf(kSymbol, {{kHome, {}, 1, true},
                                        {kDoorIn, {}, 1, true},
                                        {kScrolled, {}, 1, true},
                                        {kMapIn}}));
    for (const char* leaf : kLeaves) rows.push_back({kSymbol, leaf, {2}});
    std::vector<engine::Frame> pointsAt;
    for (const Place& place : kPlaces) {
        rows.push_back({kSymbol, onMap(place.name()), {}, 1, true});
        pointsAt.push_back(place.name());
    }
    rows.push_back({kSymbol, kHand, std::move(pointsAt)});
    rows.push_back({kStar, "", {2}});
    rows.push_back({kTutorial});
    return rows;
}

// After the talk the hand suggests the place after the last chosen one; past the sixth,
// chosenPlace gives null and the hand stays as it was.
KXSelectionScreen::KXSelectionScreen(ModuleRoot& root)
    : Screen(root, kSymbol),
      dialogue_(*this, guide_, [this] { openMap(chosenPlace(shell(), 1)); }),
      scroller_({.axis = engine::Property::y,
                 .window = engine::kStage.height,
                 .dragMin = -400,
                 .dragMax = 5}) {
    scroller_.scroll(child(kScrolled), [this] { return canPick_; });
    scroller_.onMoved = [this] { mapMoved(); };
    scroller_.onReleased = [this] { mapReleased(); };
    scroller_.onRest = [this] { canClk_ = true; };
    onClick([this](const PointerEvent& event) { handleClick(event); });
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
    // The first leaf's last frame takes the whole door away, so the second leaf must not run
    // longer.
    clip(kLeaves[0]).at(engine::Frame::last(), [this] { child(kDoorIn).remove(); });
    for (const char* leaf : kLeaves) clip(leaf).gotoAndPlay(2);
    playSound(SOUND_DOOROPEN_SELECTION);
}

void KXSelectionScreen::addVinkaF() {
    CharacterHolder& vinka = guide_.figure();
    if (shell().comeToSelection) {
        vinka.show("VinkaNormal");
    } else {
        vinka.show("VinkaWelcome");
        // Held on frame 1 while she slides in; the second show() plays it from frame 2 once she
        // stands in place.
        vinka.clip()->gotoAndStop(1);
    }
    vinka.place().tween({.x = kVinkaX}, 0.5f).then([this] { onTweenFinishVinka(); });
}

void KXSelectionScreen::onTweenFinishVinka() {
    // Cleared as it is read, so the talk plays once for each return.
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
    tutorial_ = addClip(kTutorial, {240, 400});
    tutorial_->setInert(true);
    guide_.figure().place().raise();
    child(kHome).raise();
    // Only dragging is allowed yet: the first move sets takeClk_, and canClk_ waits for the map to
    // come to rest.
    canPick_ = true;
    shell().showTutorial = false;
    shell().updateSharedObject();
}

void KXSelectionScreen::openMap(const Place* suggestion) {
    canPick_ = canClk_ = takeClk_ = true;
    guide_.rest();
    if (suggestion) clip(kHand).gotoAndStop(suggestion->name());
}

void KXSelectionScreen::mapMoved() {
    ++touchCnt_;
    if (std::exchange(everDragged_, true)) return;
    tutorial_.remove();
    takeClk_ = laughsAtRelease_ = true;
}

// Has to run before the click. Say the child taps the farmer with 3 moves: the count stays 3, so
// handleClick refuses it but remembers the name. A second such tap is within 9 moves, so the count
// is zeroed here and the click chooses.
void KXSelectionScreen::mapReleased() {
    if (std::exchange(laughsAtRelease_, false)) guide_.laugh();
    const Node* target = stage().pointer().target();
    if (!target) return;
    const bool secondTap = target->name == lastClicked_ && touchCnt_ <= kMovesInSecondTap;
    if (secondTap || !placeNamed(target->name)) touchCnt_ = 0;
}

void KXSelectionScreen::handleClick(const PointerEvent& event) {
    const std::string& name = event.name();
    lastClicked_ = name;
    if (event.is(kHome)) return leaveFor(Movie::menu);
    const auto tapped = std::find_if(kPlaces.begin(), kPlaces.end(),
                                     [&](const Place& place) { return event.is(place.name()); });
    const Place* place = tapped == kPlaces.end() ? nullptr : &*tapped;
    if (!place || !canPick_ || !canClk_ || !takeClk_) return;
    if (std::exchange(touchCnt_, 0) <= kMovesInTap) choose(*place);
}

// `place` must lie in kPlaces, which outlives this screen, since its farewell is read after the
// load.
void KXSelectionScreen::choose(const Place& place) {
    clip(kMapIn).addClip(kStar, child(onMap(place.name())).position()).gotoAndPlay(2);
    playSound(SOUND_SPARKLE_SELECTION);
    shell().selectedProf = place.profession;
    root().loadGameThroughTemplate(place.movie);
    // After the teardown, so that she is heard on her way there.
    playSound(place.farewell);
}

}  // namespace selection
