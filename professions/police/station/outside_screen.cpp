/*
 * Plays the catch in the street as a chain in which one clip's frames start the next. When
 * arrival_ runs out, Vinka slides in and the thieves take fright; the end of a first fright pass
 * starts her catching pose, which leads to the one where she takes him away and the station icon
 * comes up. From then on she alternates between waiting and a random expression, timed by idle_,
 * until the child taps the icon. The thief in her hand and the emptied ground are kept in the
 * screen's own outfit_.
 */
#include "professions/police/station/outside_screen.h"

#include <algorithm>

#include "professions/police/in_hand.h"
#include "professions/police/signature_pad.h"

namespace police {
namespace {

// The last frames of each thief's two loops.
struct Loops {
    int gloating;
    int fright;
};
// Indexed by thief - 1: thief 2 has {9, 13}, so his gloating ends on frame 9 and his fright on
// frame 13.
constexpr Loops kLoops[kThieves] = {{11, 11}, {9, 13}, {8, 11}, {13, 13}, {11, 11}, {9, 13}};

// Who may stand beside the thief whom the child picked: never the second.
constexpr int kAccomplices[] = {1, 3, 4, 5, 6};

std::string standing(int thief) {
    return "btn" + std::to_string(thief);
}

// Thief 3 gives "btn3_shock". frightenThieves adds the same suffix itself, so the two must change
// together, or names() would check for other poses than the screen shows.
std::string frightened(int thief) {
    return standing(thief) + "_shock";
}

// Her own ground, once what was on it stays in the street.
constexpr const char* kNothing = "blank";
// The frame from which her bubble opens.
constexpr int kBubbleOpens = 2;

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> PoliceOutsideScreen::names() {
    std::vector<kit::Need> rows = kit::namesOf(thiefRoles(), kit::Where::timeline);
    kit::add(rows, kit::namesOf(iconRoles(), kit::Where::timeline));
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    // The picked thief and his accomplice, as they stand and once they see her.
    kit::Need picked{kSymbol, "thief1"}, accomplice{kSymbol, "thief2.thief"};
    std::set<std::string> caught;  // in her left hand as she takes him away
    for (int thief = 1; thief <= kThieves; ++thief) {
        // The child may have picked any of the six, so the left-hand label of each is asked for.
        caught.insert(kit::Item{Slot::lhs, thief}.label());
        for (const std::string& pose : {standing(thief), frightened(thief)}) {
            picked.frames.push_back(pose);
            if (std::count(std::begin(kAccomplices), std::end(kAccomplices), thief))
                accomplice.frames.push_back(pose);
        }
    }
    rows.push_back(std::move(picked));
    rows.push_back(std::move(accomplice));
    kit::add(rows, kit::pieceNames(Slot::lhs, caught));
    kit::add(rows, kit::pieceNames(Slot::ground, {kNothing}));
    // The station icon's button, which a tap is compared with, is there once it has come up.
    rows.push_back({.clip = kSymbol, .child = "pIcon.iconP", .anyChild = true, .sentTo = {2}});
    kit::add(rows, kit::childrenOf(kSymbol, {{"btnHome", {}, 1, true},
                                             {"bubbleV", {kBubbleOpens}},
                                             {"groundMC", {}},
                                             {"hand1", {}},
                                             {"pIcon", {}},
                                             {"thief", {}},
                                             kit::CharacterHolder::asked()}));
    return rows;
}

PoliceOutsideScreen::PoliceOutsideScreen(Police_Plumdash& root)
    : Screen(root, kSymbol), police_(root), outfit_(root.outfit), vinka_(*this) {
    // The thing on the ground stays in the street when she moves.
    clip("groundMC").gotoAndStop(std::exchange(outfit_[Slot::ground].label, kNothing));
    vinka_.afterSwap = [this](Clip& figure) { outfit_.dress(figure); };
    placeThieves();
    // The thieves' table gets her holder too, because its kit::next names a pose of hers, not one
    // of theirs.
    direct(*this, thiefRoles(), *this, &vinka_);
    vinka_.define(vinkaRoles(), *this);
    vinka_.show("VinkaLookAtThief_Police");
    direct(*this, iconRoles(), *this);
    onClick([this](const PointerEvent& event) { onClk(event); });
    onFrame([this] { onEnter(); });
}

void PoliceOutsideScreen::placeThieves() {
    std::vector<int> accomplices(std::begin(kAccomplices), std::end(kAccomplices));
    // If thief 3 is picked, 1, 4, 5 and 6 are left; if thief 2 is picked, nothing is erased. At
    // least four remain, so the pick has a choice.
    std::erase(accomplices, police_.selectedThief);
    clip("thief1").gotoAndStop(standing(police_.selectedThief));
    clip("thief2.thief").gotoAndStop(standing(random().pick(accomplices)));
}

kit::Roles<PoliceOutsideScreen> PoliceOutsideScreen::thiefRoles() {
    using Self = PoliceOutsideScreen;
    // Both thieves share gloated_. The first gloating loop to reach its end sets it, and later
    // rounds are silent.
    const auto gloat = [](Self& self) {
        if (!self.gloated_) self.playSound(SOUND_STOLEN_PO);
    };
    const auto gloated = [](Self& self) { self.gloated_ = true; };
    const kit::Next startCatch = kit::next("VinkaCatchingThief_Police");
    kit::Roles<Self> roles;
    for (int thief = 1; thief <= kThieves; ++thief) {
        const Loops& last = kLoops[thief - 1];
        const std::string number = std::to_string(thief);
        roles.push_back({"OutsideThiefStolen" + number, {{2, gloat}, {last.gloating, gloated}}});
        // The fright loops for as long as the thief is shown, so the catch is tied to the first
        // pass; otherwise each round would start it again. Both thieves count in the one
        // loopCntr_.
        roles.push_back({"OutsideThiefShock" + number,
                         {{2, SOUND_THIEFSCARED_POLICE, When::firstPass},
                          {last.fright, startCatch, When::firstPass}},
                         loop(last.fright, kForever, &Self::loopCntr_).from(1)});
    }
    return roles;
}

kit::Roles<PoliceOutsideScreen> PoliceOutsideScreen::iconRoles() {
    using Self = PoliceOutsideScreen;
    const auto pointAtIt = [](Self& self) { self.clip("hand1").gotoAndStop(2); };
    return {{"StationIcon", {{2, SOUND_PSICONAPPEAR_POLICE}}, 10, pointAtIt}};
}

kit::Roles<PoliceOutsideScreen> PoliceOutsideScreen::vinkaRoles() {
    using Self = PoliceOutsideScreen;
    const OneOf hurry{SOUND_HURRYUP_POLICE, SOUND_IAMWAITING_QV, SOUND_TAKETOPS_POLICE};
    // She waits in her own holder, which the table names for the pack.
    const auto waitingIn = [](const char* pose) {
        // The lambda keeps the bare pointer, so the pose must be a string that outlives the table,
        // such as a literal.
        kit::Does<Self> does = [pose](Self& self) { self.waitIn(pose); };
        does.shows = {pose};
        return does;
    };
    const auto wait = waitingIn("VinkaNormal_O2_Police");
    // Runs on the catching pose's last frame, so the laugh does not carry over into the next pose.
    const auto hush = [](Self& self) { self.stopSound(SOUND_LAUGH_POLICE); };
    // The torch and binocular poses can share a counter because she is in one pose at a time; each
    // use resets it.
    const auto counted = [](int frame, int passes) {
        return loop(frame, passes, &Self::loopCntrV_);
    };
    // clang-format off
    return {
        {"VinkaLookAtThief_Police", {}, 8},
        {"VinkaCatchingThief_Police",
         {{8, &Self::grabThief}, {15, SOUND_CAUGHTYOU_POLICE},
          {42, SOUND_LAUGH_POLICE}, {66, hush}},
         66, kit::next("VinkaTake_Police")},
        {"VinkaTake_Police", {{5, SOUND_TAKETOPS_POLICE}, {55, &Self::showIcon}}, 55, wait},
        {"VinkaHurry_Police", {{6, hurry}}, 44, wait},
        {"VinkaTorch2_Police", {{6, SOUND_WHEREAREYOUTHIEF_POLICE, When::firstPass}},
         counted(23, 2).resetting(), waitingIn("VinkaNormal_O_Police")},
        {"VinkaBinocular_PO_Police", {{13, SOUND_WHEREAREYOU_POLICE, When::firstPass}, {28, wait}},
         counted(23, 2).from("ani1").resetting().playingOn()},
        {"VinkaCaughtThief2_Police", {}, 57, &Self::showIcon},
    };
    // clang-format on
}

// Only arrival_ runs from the start. The other two waits do nothing until waitIn or
// addRandomExpression restarts them.
void PoliceOutsideScreen::onEnter() {
    if (bubble_.tickOnce()) clip("bubbleV").gotoAndStop(1);
    if (arrival_.tickOnce()) arrive();
    if (idle_.tickOnce()) addRandomExpression();
}

void PoliceOutsideScreen::onClk(const PointerEvent& event) {
    if (event.is("iconP")) {
        clip("hand1").gotoAndStop(1);
        police_.createJailScreen();
    } else if (event.is("btnHome")) {
        leaveFor(Movie::menu);
    }
}

void PoliceOutsideScreen::arrive() {
    // The thieves take fright only when the slide has ended, so the catch cannot begin while she
    // is still moving.
    vinka_.place().tween({.x = 155}, 0.3f, Ease::cubicOut).then([this] { frightenThieves(); });
    playSound(SOUND_VINKAAPPEAR_POLICE);
}

void PoliceOutsideScreen::frightenThieves() {
    vinka_.show("VinkaLookAtThief_Police");
    for (const char* name : {"thief2.thief", "thief1"}) {
        Clip& thief = clip(name);
        // Relies on the clip still showing a standing label: "btn4" becomes "btn4_shock", but a
        // second call would ask for "btn4_shock_shock".
        thief.gotoAndStop(std::string(thief.currentLabel()) + "_shock");
    }
}

// Called on frame 8 of the catching pose: the thief leaves the street and appears in her left hand
// on the same frame.
void PoliceOutsideScreen::grabThief() {
    child("thief1").visible = false;
    outfit_.wear({Slot::lhs, police_.selectedThief});
    // No figure is swapped in the middle of a pose, so afterSwap does not run and the present one
    // is dressed directly. Later poses get the thief through afterSwap.
    outfit_.dress(*vinka_.clip());
}

void PoliceOutsideScreen::waitIn(std::string_view pose) {
    vinka_.show(pose);
    // Keeps the cycle going: 60 ticks later an expression is shown, and its end comes back to this
    // method.
    idle_.restart();
}

void PoliceOutsideScreen::addRandomExpression() {
    const InHand held = inHand(outfit_);
    // With a torch or binoculars, half of the draws show her searching, without the bubble. With
    // anything else in hand she always hurries the child.
    if ((held == InHand::torch || held == InHand::binoculars) && randomRange(1, 2) == 2) {
        return vinka_.show(held == InHand::torch ? "VinkaTorch2_Police"
                                                 : "VinkaBinocular_PO_Police");
    }
    vinka_.show("VinkaHurry_Police");
    clip("bubbleV").gotoAndPlay(kBubbleOpens);
    // The bubble closes before it is needed again: the hurrying pose takes 44 frames and idle_
    // another 60, about 104 against the bubble's 80.
    bubble_.restart();
}

void PoliceOutsideScreen::createSignature() {
    // Either wait would otherwise bring her back into the frozen scene.
    arrival_.on = idle_.on = false;
    // Taken before the removals, while the scene is still whole.
    add<engine::Snapshot>(*this);
    for (const char* name : {"thief1", "thief2", "bgMC", "pIcon", "groundMC"}) child(name).remove();
    // A slide still under way would end in frightenThieves, which looks up the thieves just
    // removed.
    vinka_.place().dropTweens();
    vinka_.clear();
    add<SignaturePad>(police_, SignaturePad::kCyan);
}

}  // namespace police
