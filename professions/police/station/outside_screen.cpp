#include "professions/police/station/outside_screen.h"

#include "professions/police/in_hand.h"
#include "professions/police/signature_pad.h"

namespace police {
namespace {

// The last frames of each thief's two loops.
struct Loops {
    int gloating;
    int fright;
};
constexpr Loops kLoops[kThieves] = {{11, 11}, {9, 13}, {8, 11}, {13, 13}, {11, 11}, {9, 13}};

std::string standing(int thief) {
    return "btn" + std::to_string(thief);
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> PoliceOutsideScreen::names() {
    return {
        {"PoliceOutsideScreen", "bubbleV", {}},
        {"PoliceOutsideScreen", "groundMC", {}},
        {"PoliceOutsideScreen", "hand1", {}},
        {"PoliceOutsideScreen", "pIcon", {}},
        {"PoliceOutsideScreen", "thief", {}},
        {"PoliceOutsideScreen", "thief1", {}},
        {"PoliceOutsideScreen", "vinkaMC", {}, 1, true},
    };
}

PoliceOutsideScreen::PoliceOutsideScreen(Police_Plumdash& root)
    : Screen(root, kSymbol), police_(root), outfit_(root.outfit), vinka_(*this, "vinkaMC") {
    // The thing on the ground stays in the street when she moves.
    clip("groundMC").gotoAndStop(std::exchange(outfit_[Slot::ground].label, "blank"));
    vinka_.afterSwap = [this](Clip& figure) { outfit_.dress(figure); };
    placeThieves();
    directThieves();
    defineVinka();
    vinka_.show("VinkaLookAtThief_Police");

    direct(*this, {{"StationIcon", {{2, SOUND_PSICONAPPEAR_POLICE}}, 10, [this] {
                        clip("hand1").gotoAndStop(2);
                    }}});
    onClick([this](const PointerEvent& event) { onClk(event.name()); });
    onFrame([this] { onEnter(); });
}

void PoliceOutsideScreen::placeThieves() {
    std::vector<int> accomplices{1, 3, 4, 5, 6};
    std::erase(accomplices, police_.selectedThief);
    clip("thief1").gotoAndStop(standing(police_.selectedThief));
    clip("thief2.thief").gotoAndStop(standing(random().pick(accomplices)));
}

void PoliceOutsideScreen::directThieves() {
    const Action gloat = [this] {
        if (!gloated_) playSound(SOUND_STOLEN_PO);
    };
    const Action gloated = [this] { gloated_ = true; };
    const Action startCatch = vinka_.to("VinkaCatchingThief_Police");
    for (int thief = 1; thief <= kThieves; ++thief) {
        const Loops& last = kLoops[thief - 1];
        const std::string number = std::to_string(thief);
        // clang-format off
        direct(*this, {
            {"OutsideThiefStolen" + number, {{2, gloat}, {last.gloating, gloated}}},
            {"OutsideThiefShock" + number,
             {{2, SOUND_THIEFSCARED_POLICE, When::firstPass},
              {last.fright, startCatch, When::firstPass}},
             loop(last.fright, kForever, loopCntr_).from(1)},
        });
        // clang-format on
    }
}

void PoliceOutsideScreen::defineVinka() {
    const OneOf hurry{SOUND_HURRYUP_POLICE, SOUND_IAMWAITING_QV, SOUND_TAKETOPS_POLICE};
    const Action wait = [this] { waitIn("VinkaNormal_O2_Police"); };
    const Action hush = [this] { stopSound(SOUND_LAUGH_POLICE); };
    // clang-format off
    vinka_.define({
        {"VinkaLookAtThief_Police", {}, 8},
        {"VinkaCatchingThief_Police",
         {{8, [this] { grabThief(); }}, {15, SOUND_CAUGHTYOU_POLICE},
          {42, SOUND_LAUGH_POLICE}, {66, hush}},
         66, vinka_.to("VinkaTake_Police")},
        {"VinkaTake_Police", {{5, SOUND_TAKETOPS_POLICE}, {55, [this] { showIcon(); }}}, 55, wait},
        {"VinkaHurry_Police", {{6, hurry}}, 44, wait},
        {"VinkaTorch2_Police", {{6, SOUND_WHEREAREYOUTHIEF_POLICE, When::firstPass}},
         loop(23, 2, loopCntrV_).resetting(), [this] { waitIn("VinkaNormal_O_Police"); }},
        {"VinkaBinocular_PO_Police", {{13, SOUND_WHEREAREYOU_POLICE, When::firstPass}, {28, wait}},
         loop(23, 2, loopCntrV_).from("ani1").resetting().playingOn()},
        {"VinkaCaughtThief2_Police", {}, 57, [this] { showIcon(); }},
    });
    // clang-format on
}

void PoliceOutsideScreen::onEnter() {
    if (bubble_.tickOnce()) clip("bubbleV").gotoAndStop(1);
    if (arrival_.tickOnce()) arrive();
    if (idle_.tickOnce()) addRandomExpression();
}

void PoliceOutsideScreen::onClk(std::string_view name) {
    if (name == "iconP") {
        clip("hand1").gotoAndStop(1);
        police_.createJailScreen();
    } else if (name == "btnHome") {
        leaveFor(Movie::menu);
    }
}

void PoliceOutsideScreen::arrive() {
    vinka_.place().tween({.x = 155}, 0.3f, Ease::cubicOut).then([this] { frightenThieves(); });
    playSound(SOUND_VINKAAPPEAR_POLICE);
}

void PoliceOutsideScreen::frightenThieves() {
    vinka_.show("VinkaLookAtThief_Police");
    for (const char* name : {"thief2.thief", "thief1"}) {
        Clip& thief = clip(name);
        thief.gotoAndStop(std::string(thief.currentLabel()) + "_shock");
    }
}

void PoliceOutsideScreen::grabThief() {
    child("thief1").visible = false;
    outfit_.wear({Slot::lhs, police_.selectedThief});
    outfit_.dress(*vinka_.clip());
}

void PoliceOutsideScreen::waitIn(std::string_view pose) {
    vinka_.show(pose);
    idle_.restart();
}

void PoliceOutsideScreen::addRandomExpression() {
    const InHand held = inHand(outfit_);
    if ((held == InHand::torch || held == InHand::binoculars) && randomRange(1, 2) == 2) {
        return vinka_.show(held == InHand::torch ? "VinkaTorch2_Police"
                                                 : "VinkaBinocular_PO_Police");
    }
    vinka_.show("VinkaHurry_Police");
    clip("bubbleV").gotoAndPlay(2);
    bubble_.restart();
}

void PoliceOutsideScreen::createSignature() {
    arrival_.on = idle_.on = false;
    add<engine::Snapshot>(*this);
    for (const char* name : {"thief1", "thief2", "bgMC", "pIcon", "groundMC"}) child(name).remove();
    vinka_.place().dropTweens();
    vinka_.clear();
    add<SignaturePad>(police_, SignaturePad::kCyan);
}

}  // namespace police
