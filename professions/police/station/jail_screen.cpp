/*
 * Routes the station's input to the cells, the desk and the camera. Things are lifted and put down
 * on the press, while the buttons act on the click and only with nothing in hand. On each frame
 * the desk is told whether a thief stands at it, which decides how it hints. Once finish sets
 * endGame_, the three handlers return at once, and the desk's laugh leads on to the level-up
 * panel.
 */
#include "professions/police/station/jail_screen.h"

#include "kit/doors.h"
#include "kit/level_up_panel.h"
#include "professions/police/dressup/dress_up.h"

namespace police {
namespace {

// The doors that shut over the station on the way back to the dress-up.
constexpr char kBackToDressUp[] = "DoorJail";

// Used both for the button and for names(), so the check of the pack and the button itself agree.
kit::CameraButton::Setup cameraButton() {
    return {.shakeSound = SOUND_SHAKING_POLICE, .shownX = 432, .awayX = 532};
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> JailScreen::names() {
    std::vector<kit::Need> rows = Desk::names(kSymbol);
    kit::add(rows, Cells::names(kSymbol));
    kit::add(rows, kit::cameraNames(kSymbol, cameraButton()));
    kit::add(rows, kit::childrenOf(kSymbol, {{"btnHome", {}, 1, true},
                                             {"btnNext", {}, 1, true},
                                             {"groundMC", {}},
                                             {"hitDressColection", {}, 1, true}}));
    // What she holds in her right hand, if anything, is put away as the jail opens.
    const auto& dressUp = KXPoliceProffession::setup();
    std::vector<std::string> held = kit::itemLabels(dressUp.categories, Slot::rhs);
    // The starting label is added as well, since the outfit may still hold it when the station
    // opens.
    held.push_back(dressUp.start[Slot::rhs].label);
    rows.push_back({kSymbol, "rhsMC", {held.begin(), held.end()}});
    kit::add(rows, kit::doorNames(kBackToDressUp));
    // The desk's handcuffs, which a press is compared with.
    rows.push_back({kSymbol, "table2.handcuffs", {}, 1, true});
    return rows;
}

JailScreen::JailScreen(Police_Plumdash& root)
    : Screen(root, kSymbol),
      police_(root),
      cells_(*this, root.selectedThief),
      desk_(*this, root.outfit),
      camera_(root, *this, {.hidden = {"btnHome", "btnCamera", "btnMap", "hitDressColection"}}),
      cameraButton_(*this, cameraButton()) {
    clip("groundMC").gotoAndStop(root.outfit[Slot::ground].label);
    clip("rhsMC").gotoAndStop(root.outfit[Slot::rhs].label);
    // The handlers come last, when the parts that they call have been built.
    onPress([this](const PointerEvent& event) { onDown(event); });
    onClick([this](const PointerEvent& event) { onClk(event); });
    onFrame([this] { onEnter(); });
}

void JailScreen::onDown(const PointerEvent& event) {
    const std::string& name = event.name();
    if (endGame_) return;
    if (cells_.isCarrying()) {
        // Tested before the names: with something in hand a press is an attempt to put it down,
        // whatever lies under the pointer.
        cells_.drop();
    } else if (event.is(Cells::kDeskThief)) {
        desk_.hintFollowed("fr_thief");
        cells_.liftDeskThief();
    } else if (const auto cell = Cells::kCellNames.of(name)) {
        desk_.hintFollowed("fr_thief");
        // The number in the name counts from 1, so "thief3" lifts from cell 3.
        cells_.liftFromCell(cell->number);
    } else if (event.is("handcuffs")) {
        desk_.hintFollowed("fr_handcuffs");
        cells_.liftHandcuffs();
    } else {
        desk_.onDown(event);
    }
}

void JailScreen::onClk(const PointerEvent& event) {
    // The press that lifts a thief is followed by a click of its own, which must not work a
    // button.
    if (endGame_ || cells_.isCarrying() || camera_.isFlashing()) return;
    if (event.is("btnCamera")) takePicture();
    if (event.is("hitDressColection")) backToDressUp();
    if (event.is("btnHome")) leaveFor(Movie::menu);
    if (event.is("btnNext")) finish();
}

void JailScreen::onEnter() {
    // Stopping the desk's tick also keeps a knock from breaking into the last laugh.
    if (endGame_) return;
    cameraButton_.tick();
    desk_.tick(!cells_.isDeskEmpty());
}

void JailScreen::takePicture() {
    cameraButton_.rest();
    camera_.shoot();
}

void JailScreen::backToDressUp() {
    // The dress-up starts from the doors' callback, not at the tap.
    kit::moveDoors(addClip(kBackToDressUp), [this] { police_.startGame(); });
    playSound(SOUND_DOORCLOSE_POLICE);
    playSound(SOUND_CLICK);
}

void JailScreen::closeTheDoor() {
    kit::moveDoors(addClip("DoorEnd_Police"), [this] { leaveFor(Movie::selection); });
    playSound(SOUND_DOORCLOSE_POLICE);
}

void JailScreen::finish() {
    endGame_ = true;
    child("btnNext").setInert(true);
    shell().updateSharedObject();
    shell().comeToSelection = true;
    // Has to come before the laugh and the click sound, which it would otherwise cut off.
    sounds().stopAllSoundEffects();
    desk_.laugh([this] { showLevelUp(police_, *this); });
    playSound(SOUND_CLICK);
}

}  // namespace police
