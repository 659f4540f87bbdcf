/*
 * Runs the chef's dress-up in two parts. In the opening the child answers the knocking, Vinka
 * comes in, the cuckoo calls and she asks for help; a press on vinkaHit then sets dressing_ and
 * brings up the buttons. After that onItem, onRandom and onReset change her clothes, while
 * waiting_, shared with reactions_ and visitors_, counts towards the next visitor. At the end
 * onDone leaves the outfit with the root, and the closing laugh leads on to Step2_Chef.
 */
#include "professions/chef/dressup/dress_up.h"

#include "professions/chef/sounds.h"

namespace chef {
namespace {

using kit::Slot;

constexpr char kOwnClothes[] = "VinkaChefNormal_Chef";
constexpr unsigned kPickScore = 100;

// The labels of the hall door, of the clock's hatch, and of the hand that shows where to press.
constexpr char kDoorOpen[] = "open";
constexpr char kDoorShut[] = "shut";
constexpr char kCuckooOut[] = "out";
constexpr char kHatchShut[] = "shut";
constexpr char kHandAway[] = "none";
constexpr char kHandOnDoor[] = "door";
constexpr char kHandOnVinka[] = "vinka";
constexpr char kKnockAgain[] = "knockAnim";
// What the open door shows her coming in by, and the clock's hatch.
constexpr char kComingIn[] = "door.doorVinka";
constexpr char kHatch[] = "cuckooClock.cuckoo";

}  // namespace

// Both names() and the constructor call this, so what is asked of the pack matches what the screen
// is built from.
kit::DressUpScreen::Setup KXChefProffession::setup() {
    return {
        .categories = {{Slot::dress, "Dress_Chef"},
                       {Slot::top, "Top_Chef"},
                       {Slot::bottom, "Bottom_Chef"},
                       {Slot::shoes, "Shoes_Chef"},
                       {Slot::hair, "Hair_Chef"},
                       {Slot::cap, "Cap_Chef"},
                       {Slot::lhs, "LHS_Chef"}},
        .start = {{Slot::top, "default"},
                  {Slot::bottom, "default"},
                  {Slot::shoes, "blank"},
                  {Slot::hair, "default"},
                  {Slot::cap, "blank"},
                  {Slot::lhs, "blank"}},
        .buttonsAppear = SOUND_BUTTONS_APPEAR,
        .panelAppear = SOUND_MAIN_ICON_APPEAR,
        .cameraButton = {.shakeSound = SOUND_CAMERA_SHAKE,
                         .appearSound = SOUND_CAMERA_APPEAR,
                         .awayFrames = 200},
    };
}

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> KXChefProffession::names() {
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    kit::add(rows, kit::namesOf(openingRoles(), kit::Where::timeline));
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    kit::add(rows, Reactions::names());
    kit::add(rows, Visitors::names(kSymbol));
    kit::add(rows, engine::Number::names());
    rows.push_back({kOwnClothes, "", {2}});
    kit::add(rows, kit::childrenOf(kSymbol, {{"door", {kDoorOpen, kDoorShut}},
                                             {"hand", {kHandOnDoor, kHandAway, kHandOnVinka}},
                                             {"knock", {2, kKnockAgain}},
                                             {"scoreTxt", {}, 1, true},
                                             {"vinkaHit", {}, 1, true}}));
    // She comes in through the door once it is open, the only frame that shows her.
    rows.push_back({.clip = kSymbol, .child = kComingIn, .frames = {2}, .sentTo = {kDoorOpen}});
    // The cuckoo comes out of the clock's hatch.
    rows.push_back({kSymbol, kHatch, {kCuckooOut, kHatchShut}});
    return rows;
}

KXChefProffession::KXChefProffession(ChefDressup& root)
    : DressUpScreen(root, kSymbol, setup()),
      chef_(root),
      score_(child("scoreTxt").add<engine::Number>(assets())),
      reactions_(*this, waiting_),
      visitors_(*this, waiting_) {
    score_.show(0);
    defineOpening();
    child("btnCamera").onClick([this](auto&) {
        if (canPick) playSound(SOUND_CLICK);
    });
    onFrame([this] {
        // During the opening dressing_ is still false, so neither the camera button nor the wait
        // for visitors moves until startDressing.
        if (endGame || !dressing_) return;
        cameraButton.tick();
        if (waiting_.tick()) visitors_.callOtherChars();
    });
    // The knocking goes on, with the hand pointing at the door, until openDoor sends both clips
    // away.
    clip("knock").gotoAndPlay(2);
    clip("hand").gotoAndStop(kHandOnDoor);
}

void KXChefProffession::defineOpening() {
    kit::direct(*this, openingRoles(), *this);
    vinka.define(vinkaRoles(), *this);
    // Tied to the door's open label, because the clip she comes in by is there only on that frame.
    clip("door").at(kDoorOpen, [this] { clip(kComingIn).gotoAndPlay(2); });
    child("door").onPress([this](auto&) { openDoor(); });
    child("vinkaHit").onPress([this](auto&) { startDressing(); });
}

kit::Roles<KXChefProffession> KXChefProffession::openingRoles() {
    using Self = KXChefProffession;
    // Returns to a label within the clip, so the knocking repeats without end until the door is
    // opened.
    const auto knockAgain = [](Self& self) { self.clip("knock").gotoAndPlay(kKnockAgain); };
    const auto lookAtClock = [](Self& self) {
        // The call makes two rounds to frame 22 and the count is 0 only on the first, so the
        // second round does not start her look again.
        if (self.cuckooCnt_ == 0) self.vinka.show("VinkaChefDressLookAtClock_Chef");
    };
    const auto shutClock = [](Self& self) { self.clip(kHatch).gotoAndStop(kHatchShut); };
    // clang-format off
    return {
        {"Knocking",     {{20, SOUND_KNOCK}}, 54,                                                knockAgain},
        {"VinkaComesIn", {},                  5,                                                 &Self::callCuckoo},
        {"CuckooCalls",  {{22, lookAtClock}}, kit::loop(22, 2, &Self::cuckooCnt_).runningOn(), shutClock},
    };
    // clang-format on
}

// Two separate chains. The first runs from her look at the clock through the shock and the two
// requests to afterHelpMeToGetReady. The second starts in onDone: her thanks, then a laugh of
// eight passes, and only then the next screen.
kit::Roles<KXChefProffession> KXChefProffession::vinkaRoles() {
    using Self = KXChefProffession;
    // clang-format off
    return {
        {"VinkaChefDressLookAtClock_Chef",            {{9, SOUND_VINKA_SURPRISED}},    9,  kit::next("VinkaChefShock_Chef")},
        {"VinkaChefShock_Chef",                       {},                              14, kit::next("VinkaChefHelpMeGetReady_Chef")},
        {"VinkaChefHelpMeGetReady_Chef",              {{5, SOUND_DRESS_ME_UP}},        55, kit::next("VinkaChefShouldntBeLateForRestaurant_Chef")},
        {"VinkaChefShouldntBeLateForRestaurant_Chef", {{4, SOUND_I_SHOULDNT_BE_LATE}}, 62, &Self::afterHelpMeToGetReady},

        {"VinkaChefSayThankYouForDressup", {}, 34, kit::next("VinkaEndLaugh_Chef")},
        {"VinkaEndLaugh_Chef",
         {{2, SOUND_VINKA_LAUGH, kit::When::firstPass}},
         kit::loop(7, 8, &Self::loopCntrV_),
         [](Self& self) { self.chef_.createStep2(); }},
    };
    // clang-format on
}

void KXChefProffession::openDoor() {
    // She gets her first clip in callCuckoo; from then on a press on the door does nothing.
    if (vinka.clip()) return;
    clip("door").gotoAndStop(kDoorOpen);
    playSound(SOUND_DOOR_OPEN);
    clip("knock").gotoAndStop(1);
    clip("hand").gotoAndStop(kHandAway);
    stopSound(SOUND_KNOCK);
}

void KXChefProffession::callCuckoo() {
    vinka.show(kOwnClothes);
    clip(kHatch).gotoAndStop(kCuckooOut);
    playSound(SOUND_CUKOO_APPEAR);
    playSound(SOUND_DOOR_CLOSE);
    clip("door").gotoAndStop(kDoorShut);
}

void KXChefProffession::afterHelpMeToGetReady() {
    vinka.show(kOwnClothes);
    clip("hand").gotoAndStop(kHandOnVinka);
    child("vinkaHit").x = 229;
}

void KXChefProffession::startDressing() {
    clip("hand").gotoAndStop(kHandAway);
    // Moved far to the left, out of reach, so that a second press cannot start the dressing again.
    child("vinkaHit").x = -1000;
    dressing_ = true;
    reactions_.vinkaTalkingDone();
    appearBtns();
}

void KXChefProffession::addScore() {
    // The total is kept in the root's memory and outlasts this screen. The sum is stored and shown
    // in one step: from 200 a pick makes 300, and 300 is what appears.
    score_.show(chef_.memory().gameScore += kPickScore);
}

void KXChefProffession::onSwap() {
    stopSound(SOUND_VINKA_LAUGH);
    // The wait is timed from the last change of clip; whether it is on stays as it was.
    waiting_.count = 0;
    reactions_.restartPasses();
}

void KXChefProffession::onItem(const kit::Item& item) {
    outfit.wear(item);
    setDressup();
    waiting_.count = 0;
    // Shoes leave the wait running. For the other slots it goes off before reactTo, because
    // reactions_ holds the same wait, and switching it off afterwards would undo an arming done
    // there.
    if (item.slot != Slot::shoes) waiting_.on = false;
    reactions_.reactTo(item);
    // A dress earns nothing, while an item for another slot, such as a top or a cap, adds 100.
    if (item.slot != Slot::dress) addScore();
}

void KXChefProffession::onRandom() {
    playSound(SOUND_CLICK);
    // Skipped when she already stands in that pose, so that a run of random outfits does not start
    // the clip over. No score is added on this path.
    if (!vinka.shows(kDressedPose)) vinka.show(kDressedPose);
    waiting_.count = 0;
    wearRandomOutfit();
}

void KXChefProffession::onReset() {
    playSound(SOUND_CLICK);
    wearStartOutfit();
    // Ends her talking as startDressing does, so she is ready for the next pick; the score stays
    // as it is.
    reactions_.vinkaTalkingDone();
}

void KXChefProffession::onDone() {
    // Handed over before the closing clips begin, since the last of them changes to the next
    // screen.
    chef_.outfit = outfit;
    playSound(SOUND_CLICK);
    vinka.show("VinkaChefSayThankYouForDressup");
    playSound(SOUND_THANK_U_FOR_DRESS_UP);
}

}  // namespace chef
