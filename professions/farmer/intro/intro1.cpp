/*
 * Runs the opening scene from tables of cues that tie frames of named clips to sounds and actions.
 * The story cues lead up to a request for a click; the waiting cues then pass Vinka from one pose
 * to another until the click comes. The click sends the uncle off and lets her clip go on to the
 * cue that brings up the icon, and pressing the icon opens the dress-up. The tables serve both the
 * constructor and the list of needed names, so a clip added to a table shows up in both.
 */
#include "professions/farmer/intro/intro1.h"

#include "kit/role.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

// The hand's frames: away, at Vinka, at the icon.
constexpr int kHandAway = 1, kHandAtVinka = 2, kHandAtIcon = 3;

// Vinka's stages, by the labels of her clip.
namespace stage {
constexpr char goesOn[] = "continue", tense[] = "tense", normal[] = "normal", knocks[] = "knock",
               changes[] = "change", away[] = "blank";
}

constexpr char kUncleLeaves[] = "goBack";

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Intro1_Farmer::names() {
    using namespace stage;
    std::vector<kit::Need> rows = kit::namesOf(storyRoles(), kit::Where::timeline);
    kit::add(rows, kit::namesOf(waitingRoles(), kit::Where::timeline));
    kit::add(rows,
             kit::childrenOf(kSymbol, {{"", {2, 168}},
                                       {"DressIcon", {}},
                                       {"bubbleV", {2}},
                                       {"hand", {kHandAtVinka, kHandAtIcon}},
                                       {"uncle", {kUncleLeaves}},
                                       {"vinka", {goesOn, tense, normal, knocks, changes, away}}}));
    return rows;
}

Intro1_Farmer::Intro1_Farmer(FarmerDressup& root)
    : Screen(root, kSymbol), farmer_(root), vinka_(clip("vinka")) {
    // Frame 168 of the screen's own timeline, not of Vinka's clip, carries the splash. The same
    // number stands in the row with the empty child name in names(), so the two must change
    // together.
    at(168, [this] { playSound(SOUND_MUD_SPLASH); });
    kit::direct(*this, storyRoles(), *this);
    kit::direct(*this, waitingRoles(), *this);
    vinka_.onClick([this](auto&) { onVinkaClick(); });
    child("DressIcon").onPress([this](auto&) { onIconPress(); });
    // Play starts last, once all cues and handlers are in place, so that no early frame passes
    // without its action.
    gotoAndPlay(2);
}

kit::Roles<Intro1_Farmer> Intro1_Farmer::storyRoles() {
    using Self = Intro1_Farmer;
    // Clicks on Vinka count only from this cue on. The hand and the bubble appear in the same step
    // that sets wantsClick_, so the prompt and the permission go together.
    const auto askForHelp = [](Self& self) {
        self.clip("hand").gotoAndStop(kHandAtVinka);
        self.clip("bubbleV").gotoAndPlay(2);
        self.wantsClick_ = true;
    };
    const auto showIcon = [](Self& self) {
        self.clip("DressIcon").gotoAndPlay(2);
        self.clip("hand").gotoAndStop(kHandAtIcon);
    };
    return {
        {"VinkaArrives",
         {
             {10, SOUND_HI_UNCLE_FARM_VISIT},
             {180, SOUND_VINKA_SURPRISED},
             {201, SOUND_VINKA_SOBBING},
             {336, askForHelp},
             {398, SOUND_LAUGH},
             {425, [](Self& self) { self.stopSound(SOUND_LAUGH); }},
             {428, SOUND_KNOCK},
             {433, SOUND_KNOCK},
             {442, SOUND_GET_ME_READY_FOR_FARM_VISIT},
             {495, showIcon},
             {stage::tense, SOUND_VINKA_TENSE},
         }},
        {"UncleWelcomes", {{96, SOUND_WELCOM_TO_MY_FARM}, {234, SOUND_VINKA_CHANGE_CLOTHES}}},
        {"DressIcon", {{2, SOUND_SINGLE_BUTTON_APPEAR}}},
    };
}

kit::Roles<Intro1_Farmer> Intro1_Farmer::waitingRoles() {
    using Self = Intro1_Farmer;
    // The four looping poses share the one counter animCnt1_, so its value belongs to whichever
    // pose is showing. passes(12, 2), for example, means two passes that end on frame 12.
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Self::animCnt1_).runningOn().resetting();
    };
    const auto to = [](const char* pose) {
        return [pose](Self& self) { self.vinka_.gotoAndStop(pose); };
    };
    // A draw of 1 sends her back to fretting and a draw of 2 has her ask for clean clothes, so the
    // wait does not run the same way each time.
    const auto tenseOrChange = [](Self& self) {
        self.vinka_.gotoAndStop(self.randomRange(1, 2) == 1 ? stage::tense : stage::changes);
    };
    // clang-format off
    return {
        {"MuddyVinkaWaits",  {},                                    passes(9, 3),  to(stage::tense)},
        {"MuddyVinkaFrets",  {},                                    passes(9, 3),  to(stage::normal)},
        {"MuddyVinkaStands", {},                                    passes(9, 3),  to(stage::knocks)},
        {"MuddyVinkaKnocks", {{4, SOUND_KNOCK}, {10, SOUND_KNOCK}}, passes(12, 2), tenseOrChange},
        {"MuddyVinkaAsks",   {{3, SOUND_NEEDTOCHANGE}},             38,            to(stage::normal)},
    };
    // clang-format on
}

void Intro1_Farmer::onVinkaClick() {
    // The exchange reads and clears the flag in one step. A click before the prompt, or a second
    // one after it, finds false and returns, so her clip cannot be sent to its "continue" label
    // twice by one prompt.
    if (!std::exchange(wantsClick_, false)) return;
    clip("hand").gotoAndStop(kHandAway);
    clip("bubbleV").gotoAndStop(1);
    clip("uncle").gotoAndPlay(kUncleLeaves);
    vinka_.gotoAndPlay(stage::goesOn);
}

void Intro1_Farmer::onIconPress() {
    clip("DressIcon").gotoAndStop(1);
    // Vinka is sent to her blank frame before the next screen is asked for, which takes her out of
    // the waiting poses.
    vinka_.gotoAndStop(stage::away);
    farmer_.startLevel();
}

}  // namespace farmer
