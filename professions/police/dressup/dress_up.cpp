/*
 * Runs the police dress-up, where each item the child picks is sent by its slot to clothing, hand,
 * ground or thief handling. Those handlers update the outfit, redraw Vinka, and then let her
 * reactions, the thief and the jumping key answer. Whether she is in her normal pose decides how
 * much of an answer there is: a busy Vinka is mostly left to finish her clip. Finishing stores the
 * outfit on the root and starts two closing clips, the second of which opens the thief selection.
 */
#include "professions/police/dressup/dress_up.h"

#include "kit/doors.h"
#include "professions/police/signature_pad.h"

namespace police {

kit::DressUpScreen::Setup KXPoliceProffession::setup() {
    // The start outfit also gives a value for lhs, which no category here offers, and gives none
    // for dress.
    return {
        .categories = {{Slot::dress, "Dress_Police", 4},
                       {Slot::top, "Top_Police"},
                       {Slot::bottom, "Bottom_Police"},
                       {Slot::shoes, "Shoes_Police"},
                       {Slot::hair, "Hair_Police"},
                       {Slot::cap, "Cap_Police"},
                       {Slot::rhs, "RHS_Police"},
                       {Slot::ground, "Ground_Police"}},
        .start = {{Slot::top, "default"},
                  {Slot::bottom, "default"},
                  {Slot::shoes, "blank"},
                  {Slot::hair, "default"},
                  {Slot::cap, "blank"},
                  {Slot::lhs, "blank"},
                  {Slot::rhs, "blank"},
                  {Slot::ground, "default"}},
        .buttonsAppear = SOUND_SIDEICONSAPPEAR,
        .panelAppear = SOUND_PANNELAPPEAR,
        .cameraButton = {.shakeSound = SOUND_SHAKING_POLICE},
    };
}

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> KXPoliceProffession::names() {
    // The rows come from the same setup and role tables the constructor uses, along with those of
    // the three helpers, so a clip added to a table is asked for without a second edit here.
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    kit::add(rows, kit::namesOf(closingRoles(), kit::Where::holder));
    kit::add(rows, Reactions::names());
    kit::add(rows, JumpingKey::names());
    kit::add(rows, ThiefGags::names());
    return rows;
}

KXPoliceProffession::KXPoliceProffession(Police_Plumdash& root)
    : DressUpScreen(root, kSymbol, setup()),
      reactions(*this),
      thief(*this),
      police_(root),
      key_(*this) {
    // Her closing clips are defined before the first pose is shown, and the frame action is added
    // last, when the helpers it ticks are all built.
    vinka.define(closingRoles(), *this);
    reactions.showNormal();
    onFrame([this] { onEnter(); });
}

kit::Roles<KXPoliceProffession> KXPoliceProffession::closingRoles() {
    using Self = KXPoliceProffession;
    // onDone shows the first clip. At its frame 42 it hands over to the end laugh, which loops
    // eight times on endLaughs_ before the next screen opens.
    return {
        {"VinkaThankuForDressing_Police",
         {{8, SOUND_THANKUFORDRESSING_POLICE}, {42, SOUND_LAUGH_POLICE}},
         42,
         kit::next("VinkaEndLaugh_Police")},
        {"VinkaEndLaugh_Police",
         {},
         loop(8, 8, &Self::endLaughs_),
         [](Self& self) { self.police_.createThiefSelection(); }},
    };
}

void KXPoliceProffession::onEnter() {
    // Once endGame is set, the greeting, the camera button, the thief and the reactions all stand
    // still.
    if (endGame) return;
    if (greeting_.tickOnce()) reactions.greet();
    cameraButton.tick();
    thief.tick();
    reactions.tick();
}

void KXPoliceProffession::onSwap() {
    reactions.idle.count = 0;
    key_.hushLaugh();
}

void KXPoliceProffession::onItem(const Item& item) {
    switch (item.slot) {
        case Slot::rhs: return takeInHand(item);
        case Slot::ground: return putOnGround(item);
        case Slot::lhs: return holdThief(item);
        default: return putOn(item);
    }
}

void KXPoliceProffession::putOn(const Item& clothing) {
    // Any clothing makes the thief leave soon, except a variant of a cap, which lets him stay.
    if (clothing.slot != Slot::cap || !clothing.isVariant()) thief.leaveSoon();
    outfit.wear(clothing);
    setDressup();
    // Shoes leave the idle behaviour switched as it was. Other clothing turns it off, and a bottom
    // also starts its count again.
    if (clothing.slot != Slot::shoes) reactions.idle.on = false;
    if (clothing.slot == Slot::bottom) reactions.idle.count = 0;
    // The comment comes after the outfit is worn and drawn, so she reacts to what is already on
    // her.
    reactions.commentOn(clothing);
}

void KXPoliceProffession::takeInHand(const Item& item) {
    thief.stopTimer();
    // While she is busy, her hand keeps what it holds.
    const bool free = reactions.isNormal();
    if (free) {
        outfit.wear(item);
        setDressup();
        reactions.loopCntrV = 0;
    }
    // The object is read from the outfit and not from the item just picked. If she is busy with
    // the phone in her hand and the child picks the torch, held is still the phone, and the
    // phone's case below runs.
    const InHand held = inHand(outfit);
    // With empty hands the method ends here, with the thief's timer stopped but the idle behaviour
    // untouched.
    if (held == InHand::nothing) return;
    reactions.idle.on = false;

    switch (held) {
        case InHand::baton:
            if (free) thief.show("ThiefComing1");
            break;
        case InHand::phone:
            if (free) reactions.show("VinkaEmergency_Police");
            // This is the one case that acts on the thief even while she is busy: someone runs
            // past either way, and only her own clip depends on free.
            thief.runPast(randomRange(1, 2) == 1 ? Passer::first : Passer::second);
            break;
        case InHand::handcuffs:
            if (free) thief.show("ThiefComing3");
            break;
        case InHand::torch:
        case InHand::binoculars:
            // When she is free the counter was already cleared above. The line matters when she is
            // busy, where it makes the loops she is in count from 0 again.
            reactions.loopCntrV = 0;
            if (free) reactions.search(held);
            break;
        default:  // the rope
            reactions.loopCntrV = 0;
            // While she is busy, the rope only restarts the loop count and calls neither her clip
            // nor the thief's.
            if (!free) break;
            reactions.show("VinkaRope_Police");
            thief.show("ThiefComing2");
    }
}

void KXPoliceProffession::putOnGround(const Item& item) {
    // One row for each ground item: the clip Vinka plays, the clip the thief plays, and whether
    // the idle behaviour is turned off.
    struct Gag {
        std::string_view vinka;
        std::string_view thief;
        bool stopsIdle;
    };
    static constexpr Gag kGags[] = {
        {"VinkaSave_Police", "", false},            // money bag
        {"", "ThiefComing3", false},                // safe
        {"", "", true},                             // key
        {"VinkaWow_Police", "ThiefComing4", true},  // diamond
        {"", "ThiefComing5", true},                 // piggy bank
        {"", "ThiefComing6", true},                 // treasure chest
    };
    // Item numbers start at 1 and must stay within 1 to 6, in the order of the rows. Number 4
    // takes index 3, the diamond: idle goes off, Vinka shows her wow clip and the thief comes with
    // ThiefComing4.
    const Gag& gag = kGags[item.number - 1];

    thief.stopTimer();
    outfit.wear(item);
    setDressup();
    if (gag.stopsIdle) reactions.idle.on = false;
    // This has to follow setDressup, because isOut looks for the key in the clip Vinka shows now,
    // and the key is there only once she is dressed with it.
    if (key_.isOut()) key_.startJumping();
    // The item is on the ground and the key is jumping even if she is busy. Only the two clips of
    // the gag need her normal pose.
    if (!reactions.isNormal()) return;
    if (!gag.vinka.empty()) reactions.show(gag.vinka);
    if (!gag.thief.empty()) thief.show(gag.thief);
}

// No strip of the ring offers these.
void KXPoliceProffession::holdThief(const Item& item) {
    outfit.wear(item);
    reactions.interruptWith("VinkaCaughtThief_Police");
}

void KXPoliceProffession::onRandom() {
    playSound(SOUND_CLICK);
    // She returns to her normal pose before the random clothes go on, so a reaction to the old
    // outfit does not run on over the new one.
    reactions.showNormal();
    wearRandomOutfit();
}

void KXPoliceProffession::onReset() {
    playSound(SOUND_CLICK);
    thief.removeExtraThief();
    wearStartOutfit();
    reactions.rest();
}

void KXPoliceProffession::onDone() {
    thief.stopLingering();
    vinka.show("VinkaThankuForDressing_Police");
    // The outfit is stored on the root here, though the screen stays up until the closing clips
    // end. The change itself comes from closingRoles.
    police_.outfit = outfit;
    playSound(SOUND_CLICK);
}

void KXPoliceProffession::createSignature() {
    const auto slideOut = [this](std::string_view name, const engine::Goal& goal) -> Tween& {
        return child(name).tween(goal, 0.4f, Ease::cubicOut);
    };
    // mc2 may be absent, so it is looked up first, and subContainer moves down only along with it.
    if (find("mc2")) {
        slideOut("mc2", {.y = 836.6f});
        child("subContainer").tween({.y = 836.6f}, 0.5f, Ease::cubicOut);
    }
    slideOut("btnRandom", {.x = -50, .blurX = 20});
    // The signature pad is added when btnDone has finished sliding out, so the pad and the button
    // are not in use together.
    slideOut("btnDone", {.x = 520, .blurX = 20}).then([this] {
        add<SignaturePad>(police_, SignaturePad::kGreen).child("btnNext").onClick([this](auto&) {
            // The first press sets endGame and later ones return at once, so the next screen is
            // created once. Setting it also stops the work in onEnter.
            if (std::exchange(endGame, true)) return;
            stage().tweens().finish();
            police_.outfit = outfit;
            police_.createPoliceOutsideScreen();
            playSound(SOUND_CLICK);
        });
    });
}

void KXPoliceProffession::closeTheDoor() {
    // The next screen opens from the last frame of door1. door2 has no say in it, so the halves
    // should be equally long.
    kit::moveDoors(addClip("DoorClose_Police"), [this] { police_.createThiefSelection(); });
}

}  // namespace police
