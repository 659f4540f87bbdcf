/*
 * Plays the garden story as two chains of clips that meet at the fall. A tap on Vinka starts the
 * swing and brings in Rorir; his clips run on to the barking, the birds fly off, and a frame of
 * their flight calls fallOffSwing(). From there Vinka's own clips go on, whether or not the doll
 * is tapped, until she has spoken and the dress-up icon drops. After that she sobs now and then
 * until the icon is tapped. Each pose goes through showVinka() or showRorir(), and the role tables
 * say what follows it.
 */
#include "professions/doctor/garden.h"

#include <algorithm>

#include "professions/doctor/passes.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

// Frames of `hand`. The enum is unscoped so that its values can be passed as plain frame numbers.
enum Hint { kNoHint = 1, kAtVinka = 2, kAtDoll = 3, kAtIcon = 14 };

// An x this far to the left takes a tap area off the stage, which is how one is switched off here.
constexpr float kOutOfReach = -1000;
constexpr kit::Point kLap{368, 668};
constexpr int kDropsIn = 2;  // where the icon and its bubble start to come
constexpr const char* kBirds[] = {"bird1", "bird2"};
constexpr char kFlyAway[] = "flyAway";

// The labels of `vinka` and `rorir`.
struct Vinka {
    static constexpr char blank[] = "blank", swing[] = "swing", swingStepDown[] = "swingStepDown",
                          normalGround[] = "normalGround", pickDoll[] = "pickDoll",
                          sayDialogue[] = "sayDialogue", sobbing[] = "sobbing", knock[] = "knock",
                          normalWithDoll[] = "normalWithDoll";
};
// The poses that have the doll: on her lap once she has it, and lifted from the grass before.
constexpr const char* kWithDolly[] = {Vinka::pickDoll, Vinka::sayDialogue, Vinka::normalWithDoll,
                                      Vinka::sobbing, Vinka::knock};
// Both dolls are in the pickDoll pose, and showVinka() lets just one of them show: the lifted one
// before hasDoll_ is set, the one on her lap after.
constexpr char kLapDolly[] = "pose.lapDolly";
constexpr char kLiftedDolly[] = "pose.liftedDolly";
// The hint at the doll, which moves to her lap once she has it.
constexpr char kDollHint[] = "atDoll";

struct Rorir {
    static constexpr char blank[] = "blank", entry[] = "entry", angry[] = "angry",
                          lookBirdAndBark[] = "lookBirdAndBark", normal[] = "normal",
                          goOut[] = "goOut";
};

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step1_Doctor::names() {
    std::vector<kit::Need> rows;
    // Read from the same tables that the constructor directs, so a clip added there is asked for
    // here too.
    for (const auto& roles : {vinkaRoles(), animalRoles()})
        kit::add(rows, kit::namesOf(roles, kit::Where::timeline));
    // The icon's button, which a tap is compared with, once the icon drops.
    rows.push_back({.clip = kSymbol,
                    .child = "DressUpIcon.btnClinic.Icon",
                    .anyChild = true,
                    .sentTo = {kDropsIn}});
    for (const char* bird : kBirds) rows.push_back({kSymbol, bird, {kFlyAway}});
    kit::add(rows,
             kit::childrenOf(kSymbol, {{"DressUpIcon", {kDropsIn}},
                                       {"bubbleV", {kDropsIn}},
                                       {"dollHit", {}, 1, true},
                                       {"fallenDolly", {}, 1, true},
                                       {"hand", {kAtVinka, kAtDoll, kAtIcon}},
                                       {"rorir",
                                        {Rorir::blank, Rorir::entry, Rorir::angry,
                                         Rorir::lookBirdAndBark, Rorir::normal, Rorir::goOut}},
                                       {"vinka",
                                        {Vinka::blank, Vinka::swing, Vinka::swingStepDown,
                                         Vinka::normalGround, Vinka::pickDoll, Vinka::sayDialogue,
                                         Vinka::sobbing, Vinka::knock, Vinka::normalWithDoll}},
                                       {"vinkaHit", {}, 1, true}}));
    // A row for a doll that is there only while `vinka` stands at the given pose, which is why it
    // names the pose to send her to first.
    const auto inPose = [](const char* pose, const char* doll) {
        return kit::Need{.clip = kSymbol,
                         .child = std::string("vinka.") + doll,
                         .anyChild = true,
                         .sentTo = {pose}};
    };
    for (const char* pose : kWithDolly) rows.push_back(inPose(pose, kLapDolly));
    rows.push_back(inPose(Vinka::pickDoll, kLiftedDolly));
    rows.push_back({.clip = kSymbol,
                    .child = std::string("hand.") + kDollHint,
                    .anyChild = true,
                    .sentTo = {kAtDoll}});
    return rows;
}

Step1_Doctor::Step1_Doctor(DoctorDressup& root) : Screen(root, kSymbol), doctor_(root) {
    // Both tables are directed on this screen, because cues in one chain act on the other: the
    // birds' flight makes Vinka fall.
    for (const auto& roles : {vinkaRoles(), animalRoles()}) kit::direct(*this, roles, *this);
    clip("hand").gotoAndStop(kAtVinka);
    playSound(SOUND_NATURE);
    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

kit::Roles<Step1_Doctor> Step1_Doctor::vinkaRoles() {
    using Self = Step1_Doctor;
    const auto afterLine = [](Self& self) {
        self.dropDressUpIcon();
        self.showVinka(Vinka::normalWithDoll);
    };
    // The sobbing sound was started by sob(), not by a cue of the clip, so it has to be stopped by
    // hand here.
    const auto afterSobs = [](Self& self) {
        self.stopSound(SOUND_VINKA_SOBBING);
        self.showVinka(Vinka::knock);
    };
    // Without any tap the order is fall, ground, sobs and knock, then the line about Dolly. A tap
    // on the doll goes by way of VinkaPickDoll, which reaches the same line after 10 frames. The
    // line is counted for six passes at frame 19 before afterLine drops the icon.
    return {
        {"VinkaSwings", {{2, SOUND_SWING}}},
        {"VinkaFallsOffSwing", {{8, SOUND_VINKA_FALL}}, 15, &Self::pickDollClick},
        {"VinkaOnGround", {{10, SOUND_VINKA_SAD}}, 26, &Self::sob},
        {"VinkaPickDoll", {}, 10, &Self::sayDollyIsHurt},
        {"VinkaSaysDollyIsHurt",
         {{2, SOUND_CUTE_DOLLY_IS_HURT}},
         passes(19, 6, &Self::dialogCnt_).from(3),
         afterLine},
        {"VinkaSobs", {}, passes(13, 3, &Self::sobCnt_), afterSobs},
        {"VinkaKnock", {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}}, 14, &Self::afterKnock},
    };
}

kit::Roles<Step1_Doctor> Step1_Doctor::animalRoles() {
    using Self = Step1_Doctor;
    const auto rorirTo = [](const char* pose) {
        return [pose](Self& self) { self.showRorir(pose); };
    };
    // Called on the first pass alone: the bark goes round twice, and a second call would send the
    // birds to the start of their flight again.
    const auto scareBirds = [](Self& self) {
        for (const char* bird : kBirds) self.clip(bird).gotoAndStop(kFlyAway);
    };
    const auto calmDown = [](Self& self) {
        self.stopSound(SOUND_DOG);
        self.showRorir(Rorir::normal);
    };
    // RorirTense and RorirBarksAtBirds share rorirCnt_. That works because one follows the other
    // and passes() resets the count at the end.
    return {
        {"RorirEnters", {{4, SOUND_JUMP}}, 16, rorirTo(Rorir::angry)},
        {"RorirTense", {}, passes(9, 3, &Self::rorirCnt_).from(2), rorirTo(Rorir::lookBirdAndBark)},
        {"RorirBarksAtBirds",
         {{4, SOUND_DOG}, {11, scareBirds, kit::When::firstPass}},
         passes(11, 2, &Self::rorirCnt_),
         calmDown},
        {"RorirLeaves", {{4, SOUND_JUMP}, {11, SOUND_JUMP}}, 20, rorirTo(Rorir::blank)},
        {"BirdFliesAway", {{11, SOUND_SHOCK}, {16, &Self::fallOffSwing}}, 22},
    };
}

void Step1_Doctor::showVinka(std::string_view pose) {
    Clip& vinka = clip("vinka");
    // The pose has to be set before the dolls are looked up, since they are children of certain
    // poses only.
    vinka.gotoAndStop(pose);
    // The other poses have no doll to show or hide, so the lookups below must not be reached for
    // them.
    if (std::find(std::begin(kWithDolly), std::end(kWithDolly), pose) == std::end(kWithDolly))
        return;
    // Sobbing after the fall, with the doll still in the grass, has hasDoll_ false and an empty
    // lap; sobbing after the icon has dropped shows the doll there.
    vinka.child(kLapDolly).visible = hasDoll_;
    if (pose == Vinka::pickDoll) vinka.child(kLiftedDolly).visible = !hasDoll_;
}

void Step1_Doctor::onEnter() {
    // Her tap area is put in place when the first wait is over.
    if (start_.tickOnce()) child("vinkaHit").moveTo({378.9f, 474.7f});
    // Fires once for each wait. afterKnock() restarts it, which makes the sobbing come back while
    // the icon is left untapped.
    if (idle_.tickOnce()) sob();
}

void Step1_Doctor::onDown(const kit::PointerEvent& event) {
    if (event.is("vinkaHit")) return startSwinging();
    if (event.is("dollHit")) return pickDoll();
    if (event.is("Icon")) {
        showVinka(Vinka::blank);
        doctor_.createDressupScreen();
    }
}

void Step1_Doctor::startSwinging() {
    // This sets off the fall as well: Rorir's entry leads through his angry and barking poses to
    // the birds, with no timer here.
    showRorir(Rorir::entry);
    clip("hand").gotoAndStop(kNoHint);
    // Out of reach, so that a second tap cannot start the swing and Rorir's entry again.
    child("vinkaHit").x = kOutOfReach;
    showVinka(Vinka::swing);
    playSound(SOUND_SWING);
}

void Step1_Doctor::fallOffSwing() {
    stopSound(SOUND_SWING);
    showVinka(Vinka::swingStepDown);
}

// Runs at the end of the fall, not on a tap. It lays the doll in the grass and puts its tap area
// in reach; pickDoll() answers the tap.
void Step1_Doctor::pickDollClick() {
    clip("hand").gotoAndStop(kAtDoll);
    playSound(SOUND_PAIN);
    showVinka(Vinka::normalGround);
    child("fallenDolly").visible = true;
    child("dollHit").moveTo({250, 649.45f});
}

// hasDoll_ is left alone here, so on a first tap the pose shows the doll being lifted.
// sayDollyIsHurt() sets it once that clip is over.
void Step1_Doctor::pickDoll() {
    clip("hand").gotoAndStop(kNoHint);
    stopSound(SOUND_PAIN);
    child("dollHit").x = kOutOfReach;
    child("fallenDolly").visible = false;
    showVinka(Vinka::pickDoll);
}

// She takes the doll up by herself if nobody has tapped it, and it still answers a tap in her arms.
void Step1_Doctor::sayDollyIsHurt() {
    // Set before showVinka(), which reads it to decide whether the doll is on her lap.
    hasDoll_ = true;
    child("fallenDolly").visible = false;
    // The hand is still at the doll only if nobody tapped it. After a tap pickDoll() has sent it
    // to kNoHint, where the hint is not looked up.
    if (Clip& hand = clip("hand"); hand.currentFrame() == kAtDoll)
        hand.child(kDollHint).moveTo(kLap);
    showVinka(Vinka::sayDialogue);
}

void Step1_Doctor::sob() {
    playSound(SOUND_VINKA_SOBBING);
    showVinka(Vinka::sobbing);
}

void Step1_Doctor::afterKnock() {
    // With the icon already down, the knock just leads back to rest and a new wait of 40 frames
    // before the next sobs. The first time round, Rorir leaves and she goes on to her line.
    if (iconDropped_) {
        idle_.restart();
        return showVinka(Vinka::normalWithDoll);
    }
    showRorir(Rorir::goOut);
    sayDollyIsHurt();
}

void Step1_Doctor::dropDressUpIcon() {
    clip("DressUpIcon").gotoAndPlay(kDropsIn);
    clip("bubbleV").gotoAndPlay(kDropsIn);
    clip("hand").gotoAndStop(kAtIcon);
    playSound(SOUND_ICON_DROP);
    // Starts the wait for the next sobs and tells afterKnock() that the line has been said.
    idle_.on = iconDropped_ = true;
}

}  // namespace doctor
