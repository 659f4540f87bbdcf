#include "professions/doctor/garden.h"

#include "professions/doctor/passes.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

enum Hint { kNoHint = 1, kAtVinka = 2, kAtDoll = 3, kAtIcon = 14 };

constexpr float kOutOfReach = -1000;
constexpr kit::Point kLap{368, 668};

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step1_Doctor::names() {
    return {
        {"Step1_Doctor", "DressUpIcon", {}},
        {"Step1_Doctor", "bird1", {}},
        {"Step1_Doctor", "bird2", {}},
        {"Step1_Doctor", "bubbleV", {}},
        {"Step1_Doctor", "dollHit", {}, 1, true},
        {"Step1_Doctor", "fallenDolly", {}, 1, true},
        {"Step1_Doctor", "hand", {}},
        {"Step1_Doctor", "rorir", {}},
        {"Step1_Doctor", "vinka", {}},
        {"Step1_Doctor", "vinkaHit", {}, 1, true},
    };
}

Step1_Doctor::Step1_Doctor(DoctorDressup& root) : Screen(root, kSymbol), doctor_(root) {
    directVinka();
    directAnimals();
    directSpareClips();
    clip("hand").gotoAndStop(kAtVinka);
    playSound(SOUND_NATURE);
    at("DoorNext", 7, [&root](Clip&) { root.createDressupScreen(); });
    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event.name()); });
}

void Step1_Doctor::directVinka() {
    const auto afterLine = [this] {
        dropDressUpIcon();
        showVinka("normalWithDoll");
    };
    const auto afterSobs = [this] {
        stopSound(SOUND_VINKA_SOBBING);
        showVinka("knock");
    };
    kit::direct(
        *this,
        {
            {"VinkaSwings", {{2, SOUND_SWING}}},
            {"VinkaFallsOffSwing", {{8, SOUND_VINKA_FALL}}, 15, [this] { pickDollClick(); }},
            {"VinkaOnGround", {{10, SOUND_VINKA_SAD}}, 26, [this] { sob(); }},
            {"VinkaPickDoll", {}, 10, [this] { sayDollyIsHurt(); }},
            {"VinkaSaysDollyIsHurt",
             {{2, SOUND_CUTE_DOLLY_IS_HURT}},
             passes(19, 6, dialogCnt_).from(3),
             afterLine},
            {"VinkaSobs", {}, passes(13, 3, sobCnt_), afterSobs},
            {"VinkaKnock", {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}}, 14, [this] { afterKnock(); }},
        });
}

void Step1_Doctor::directAnimals() {
    const auto rorirTo = [this](const char* pose) { return [this, pose] { showRorir(pose); }; };
    const auto scareBirds = [this] {
        for (const char* bird : {"bird1", "bird2"}) clip(bird).gotoAndStop("flyAway");
    };
    const auto calmDown = [this] {
        stopSound(SOUND_DOG);
        showRorir("normal");
    };
    const auto startleVinka = [this] { fallOffSwing(); };
    kit::direct(*this,
                {
                    {"RorirEnters", {{4, SOUND_JUMP}}, 16, rorirTo("angry")},
                    {"RorirTense", {}, passes(9, 3, rorirCnt_).from(2), rorirTo("lookBirdAndBark")},
                    {"RorirBarksAtBirds",
                     {{4, SOUND_DOG}, {11, scareBirds, kit::When::firstPass}},
                     passes(11, 2, rorirCnt_),
                     calmDown},
                    {"RorirLeaves", {{4, SOUND_JUMP}, {11, SOUND_JUMP}}, 20, rorirTo("blank")},
                    {"BirdFliesAway", {{11, SOUND_SHOCK}, {16, startleVinka}}, 22},
                });
}

// Another way into the fall, which the story does not take.
void Step1_Doctor::directSpareClips() {
    const auto flushBird = [this] { clip("bird1").gotoAndStop("fly"); };
    const auto upsetBoth = [this] {
        showVinka("swingSad");
        showRorir("angry");
    };
    kit::direct(*this, {
                           {"RorirJumpsAtBird", {{8, flushBird}}},
                           {"BirdSwoops", {}, 20, upsetBoth},
                           {"VinkaLosesHerGrip", {}, 32, [this] { fallOffSwing(); }},
                       });
}

void Step1_Doctor::showVinka(std::string_view pose) {
    Clip& vinka = clip("vinka");
    vinka.gotoAndStop(pose);
    if (Node* doll = vinka.find("lapDolly")) doll->visible = hasDoll_;
    if (Node* doll = vinka.find("liftedDolly")) doll->visible = !hasDoll_;
}

void Step1_Doctor::onEnter() {
    if (start_.tickOnce()) child("vinkaHit").moveTo({378.9f, 474.7f});
    if (idle_.tickOnce()) sob();
}

void Step1_Doctor::onDown(const std::string& name) {
    if (name == "vinkaHit") return startSwinging();
    if (name == "dollHit") return pickDoll();
    if (name == "Icon") {
        showVinka("blank");
        doctor_.createDressupScreen();
    }
}

void Step1_Doctor::startSwinging() {
    showRorir("entry");
    clip("hand").gotoAndStop(kNoHint);
    child("vinkaHit").x = kOutOfReach;
    showVinka("swing");
    playSound(SOUND_SWING);
}

void Step1_Doctor::fallOffSwing() {
    stopSound(SOUND_SWING);
    showVinka("swingStepDown");
}

void Step1_Doctor::pickDollClick() {
    clip("hand").gotoAndStop(kAtDoll);
    playSound(SOUND_PAIN);
    showVinka("normalGround");
    child("fallenDolly").visible = true;
    child("dollHit").moveTo({250, 649.45f});
}

void Step1_Doctor::pickDoll() {
    clip("hand").gotoAndStop(kNoHint);
    stopSound(SOUND_PAIN);
    child("dollHit").x = kOutOfReach;
    child("fallenDolly").visible = false;
    showVinka("pickDoll");
}

// She takes the doll up by herself if nobody has tapped it, and it still answers a tap in her arms.
void Step1_Doctor::sayDollyIsHurt() {
    hasDoll_ = true;
    child("fallenDolly").visible = false;
    if (Node* hint = clip("hand").find("atDoll")) hint->moveTo(kLap);
    showVinka("sayDialogue");
}

void Step1_Doctor::sob() {
    playSound(SOUND_VINKA_SOBBING);
    showVinka("sobbing");
}

void Step1_Doctor::afterKnock() {
    if (iconDropped_) {
        idle_.restart();
        return showVinka("normalWithDoll");
    }
    showRorir("goOut");
    sayDollyIsHurt();
}

void Step1_Doctor::dropDressUpIcon() {
    clip("DressUpIcon").gotoAndPlay(2);
    clip("bubbleV").gotoAndPlay(2);
    clip("hand").gotoAndStop(kAtIcon);
    playSound(SOUND_ICON_DROP);
    idle_.on = iconDropped_ = true;
}

}  // namespace doctor
