#include "professions/chef/dressup/dress_up.h"

#include "professions/chef/sounds.h"

namespace chef {
namespace {

using kit::Slot;

constexpr char kOwnClothes[] = "VinkaChefNormal_Chef";
constexpr unsigned kPickScore = 100;

kit::DressUpScreen::Setup setup() {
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

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> KXChefProffession::names() {
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    rows.insert(rows.end(), {
                                {"KXChefProffession", "bunny", {}},
                                {"KXChefProffession", "dizi", {}},
                                {"KXChefProffession", "door", {}},
                                {"KXChefProffession", "hand", {}},
                                {"KXChefProffession", "knock", {}},
                                {"KXChefProffession", "rorir", {}},
                                {"KXChefProffession", "scoreTxt", {}, 1, true},
                                {"KXChefProffession", "vinkaHit", {}, 1, true},
                                {"KXChefProffession", "zido", {}},
                            });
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
    defineEnding();
    child("btnCamera").onClick([this](auto&) {
        if (canPick) playSound(SOUND_CLICK);
    });
    onFrame([this] {
        if (endGame || !dressing_) return;
        cameraButton.tick();
        if (waiting_.tick()) visitors_.callOtherChars();
    });
    clip("knock").gotoAndPlay(2);
    clip("hand").gotoAndStop("door");
}

void KXChefProffession::defineOpening() {
    const auto knockAgain = [this] { clip("knock").gotoAndPlay("knockAnim"); };
    const auto lookAtClock = [this] {
        if (cuckooCnt_ == 0) vinka.show("VinkaChefDressLookAtClock_Chef");
    };
    const auto shutClock = [this] { clip("cuckoo").gotoAndStop("shut"); };
    // clang-format off
    kit::direct(*this, {
        {"Knocking",     {{20, SOUND_KNOCK}}, 54,                                       knockAgain},
        {"VinkaComesIn", {},                  5,                                        [this] { callCuckoo(); }},
        {"CuckooCalls",  {{22, lookAtClock}}, kit::loop(22, 2, cuckooCnt_).runningOn(), shutClock},
    });
    vinka.define({
        {"VinkaChefDressLookAtClock_Chef",            {{9, SOUND_VINKA_SURPRISED}},    9,  vinka.to("VinkaChefShock_Chef")},
        {"VinkaChefShock_Chef",                       {},                              14, vinka.to("VinkaChefHelpMeGetReady_Chef")},
        {"VinkaChefHelpMeGetReady_Chef",              {{5, SOUND_DRESS_ME_UP}},        55, vinka.to("VinkaChefShouldntBeLateForRestaurant_Chef")},
        {"VinkaChefShouldntBeLateForRestaurant_Chef", {{4, SOUND_I_SHOULDNT_BE_LATE}}, 62, [this] { afterHelpMeToGetReady(); }},
    });
    // clang-format on
    clip("door").at("open", [this] { clip("doorVinka").gotoAndPlay(2); });
    child("door").onPress([this](auto&) { openDoor(); });
    child("vinkaHit").onPress([this](auto&) { startDressing(); });
}

void KXChefProffession::openDoor() {
    if (vinka.clip()) return;
    clip("door").gotoAndStop("open");
    playSound(SOUND_DOOR_OPEN);
    clip("knock").gotoAndStop(1);
    clip("hand").gotoAndStop("none");
    stopSound(SOUND_KNOCK);
}

void KXChefProffession::callCuckoo() {
    vinka.show(kOwnClothes);
    clip("cuckoo").gotoAndStop("out");
    playSound(SOUND_CUKOO_APPEAR);
    playSound(SOUND_DOOR_CLOSE);
    clip("door").gotoAndStop("shut");
}

void KXChefProffession::afterHelpMeToGetReady() {
    vinka.show(kOwnClothes);
    clip("hand").gotoAndStop("vinka");
    child("vinkaHit").x = 229;
}

void KXChefProffession::startDressing() {
    clip("hand").gotoAndStop("none");
    child("vinkaHit").x = -1000;
    dressing_ = true;
    reactions_.vinkaTalkingDone();
    appearBtns();
}

void KXChefProffession::defineEnding() {
    vinka.define({
        {"VinkaChefSayThankYouForDressup", {}, 34, vinka.to("VinkaEndLaugh_Chef")},
        {"VinkaEndLaugh_Chef",
         {{2, SOUND_VINKA_LAUGH, kit::When::firstPass}},
         kit::loop(7, 8, loopCntrV_),
         [this] { chef_.createStep2(); }},
    });
}

void KXChefProffession::addScore() {
    score_.show(chef_.memory().gameScore += kPickScore);
}

void KXChefProffession::onSwap() {
    stopSound(SOUND_VINKA_LAUGH);
    waiting_.count = 0;
    reactions_.restartPasses();
}

void KXChefProffession::onItem(const kit::Item& item) {
    outfit.wear(item);
    setDressup();
    waiting_.count = 0;
    if (item.slot != Slot::shoes) waiting_.on = false;
    reactions_.reactTo(item);
    if (item.slot != Slot::dress) addScore();
}

void KXChefProffession::onRandom() {
    playSound(SOUND_CLICK);
    if (!vinka.shows(kDressedPose)) vinka.show(kDressedPose);
    waiting_.count = 0;
    wearRandomOutfit();
}

void KXChefProffession::onReset() {
    playSound(SOUND_CLICK);
    wearStartOutfit();
    reactions_.vinkaTalkingDone();
}

void KXChefProffession::onDone() {
    chef_.outfit = outfit;
    playSound(SOUND_CLICK);
    vinka.show("VinkaChefSayThankYouForDressup");
    playSound(SOUND_THANK_U_FOR_DRESS_UP);
}

}  // namespace chef
