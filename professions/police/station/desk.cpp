/*
 * Turns taps on the desk's areas into poses of one figure and lets the role table time their
 * sounds and endings. startAction begins a pose; when the pose has run its passes, its end hook
 * comes back through actionDone, which restores the normal pose and arms the next hint. The tick
 * runs beside this with its own waits for hints and knocking, and may replace a pose halfway. The
 * telephone's state is not kept in a field but read back from the frame its clip shows.
 */
#include "professions/police/station/desk.h"

namespace police {
namespace {

constexpr const char* kNormal = "DeskNormal";
constexpr const char* kTalking = "DeskTalking";
constexpr const char* kTalking2 = "DeskTalking2";
constexpr const char* kDrinking = "DeskDrinking";
constexpr const char* kBelling = "DeskBelling";
constexpr const char* kWriting = "DeskWriting";
constexpr const char* kKnocking = "DeskKnocking";
constexpr const char* kEndLaugh = "DeskEndLaugh";

// The bubble, bubbleV, opens from frame 2 and shows one of five hints.
constexpr const char* kHint = "bubbleV.hint";
constexpr int kBubbleOpens = 2;
constexpr int kHints = 5;
// The glass, on the desk or in her hand.
constexpr int kOnDesk = 1;
constexpr int kTaken = 2;

}  // namespace

Desk::Desk(Screen& screen, const Outfit& outfit) : screen_(screen), baby_(screen, "baby") {
    // Set before the first takePose, so that the first figure is dressed as well. The lambda keeps
    // a reference, so the outfit must outlive the desk.
    baby_.afterSwap = [&outfit](Clip& figure) { outfit.dress(figure); };
    baby_.define(roles(), *this);
    takePose(kNormal);
    direct(screen, phoneRoles(), *this);
}

kit::Roles<Desk> Desk::phoneRoles() {
    return {{"RingingTelephone", {}, loop(27, kForever, &Desk::rings_).from("ani1")}};
}

// Actions count their passes in loopCntV_, knocking and the laugh in loopCntrV_, so a knock that
// breaks into an action does not disturb its count.
kit::Roles<Desk> Desk::roles() {
    const auto passes = [](int lastFrame, int count) {
        return loop(lastFrame, count, &Desk::loopCntV_).from(1);
    };
    const auto done = &Desk::actionDone;
    const auto hangUp = [](Desk& self) {
        self.setPhone(Phone::onHook);
        self.actionDone();
    };
    // actionDone frees only the glass, so writing has to free its own tap area.
    const auto writingDone = [](Desk& self) {
        self.screen_.child("babyHit").setInert(false);
        self.actionDone();
    };
    // The idle wait starts again here, so the pause before the next knock is measured from the end
    // of this one.
    const auto knockingDone = [](Desk& self) {
        self.idle_.restart();
        self.actionDone();
    };
    // Going back to frame 2 makes the laugh repeat without end. The test is for exactly 6, so the
    // callback runs once: the first pass has 7 frames and later ones 6, which puts it at the 37th
    // frame.
    const auto laughed = [](Desk& self) {
        self.baby_.clip()->gotoAndPlay(2);
        if (++self.loopCntrV_ == 6 && self.laughed_) self.laughed_();
    };
    // clang-format off
    return {
        {kTalking, {{4, SOUND_THISISPS_POLICE, When::firstPass}}, passes(9, 5), hangUp},
        {kTalking2, {{4, SOUND_HOWMAY_J, When::firstPass}}, passes(9, 5), hangUp},
        {kDrinking, {{6, SOUND_DRINK_POLICE, When::firstPass}}, passes(15, 1), done},
        {kBelling, {{4, SOUND_BELL_POLICE}}, passes(15, 2), done},
        {kWriting, {}, passes(7, 10), writingDone},
        {kKnocking,
         {{5, SOUND_KNOCKKNOCK_POLICE}, {11, SOUND_KNOCKKNOCK_POLICE},
          {15, SOUND_EXPLORETHEPS_JAIL}, {58, knockingDone}},
         loop(14, 2, &Desk::loopCntrV_).resetting().playingOn()},
        {kEndLaugh, {}, 7, laughed},
    };
    // clang-format on
}

std::vector<kit::Need> Desk::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(phoneRoles(), kit::Where::timeline));
    // The normal pose has no entry in roles(), so it is added by hand.
    rows.push_back({kNormal, "", {2}});
    // Adding another row may move the vector's contents and leave this reference dangling, so the
    // frames are filled in first.
    kit::Need& hints = rows.emplace_back(kit::Need{screen, kHint});
    for (int hint = 1; hint <= kHints; ++hint) hints.frames.push_back(hint);
    kit::add(rows, kit::childrenOf(screen,
                                   {{"baby", {}, 1, true},
                                    {"babyHit", {}, 1, true},
                                    {"bellMC", {}, 1, true},
                                    {"bubbleV", {kBubbleOpens}},
                                    {"glass", {kTaken}},
                                    {"hitBell", {}, 1, true},
                                    {"hitGlass", {}, 1, true},
                                    {"hitPhone", {}, 1, true},
                                    {"phone", {frameOf(Phone::ringing), frameOf(Phone::lifted)}}}));
    return rows;
}

void Desk::onDown(const PointerEvent& event) {
    const std::string& name = event.name();
    if (event.is("hitPhone")) {
        startAction(name, screen_.randomRange(1, 2) == 1 ? kTalking : kTalking2);
    } else if (event.is("hitGlass")) {
        startAction(name, kDrinking);
    } else if (event.is("hitBell")) {
        startAction(name, kBelling);
    } else if (event.is("babyHit")) {
        startAction(name, kWriting);
        // Must follow startAction, whose takePose stops this very sound.
        screen_.playSound(SOUND_WRITING_POLICE);
    }
}

void Desk::startAction(std::string_view area, std::string_view pose) {
    screen_.clip("bubbleV").gotoAndStop(1);
    screen_.clip("hand1").gotoAndStop(1);
    // With the wait off, actionDone restarts it, so the next hint is timed from the end of the
    // action.
    nextHint_.on = false;
    loopCntV_ = 0;
    takePose(pose);

    // isTalking looks at the figure, so the new pose must already be shown.
    setPhone(isTalking() ? Phone::lifted : Phone::onHook);
    screen_.stopSound(SOUND_PHONERING_POLICE);
    // Only the area of the running action is blocked: a tap on the glass blocks the glass and
    // frees babyHit, a tap on the bell frees both.
    for (const char* busy : {"hitGlass", "babyHit"}) screen_.child(busy).setInert(area == busy);
}

void Desk::actionDone() {
    // A wait under way runs on: she knocks too often for it ever to end otherwise.
    if (!nextHint_.on) nextHint_.restart();
    loopCntV_ = 0;
    takePose(kNormal);
    screen_.child("hitGlass").setInert(false);
}

// What she holds is off the desk. A pose that she is already in goes on.
void Desk::takePose(std::string_view symbol) {
    stopExtraSounds();
    screen_.clip("glass").gotoAndStop(symbol == kDrinking ? kTaken : kOnDesk);
    screen_.child("bellMC").visible = symbol != kBelling;
    if (baby_.shows(symbol)) return;
    baby_.show(symbol);
    baby_.clip()->gotoAndPlay(1);
}

// The ringing is not in this list. startAction stops it, so a knock leaves the telephone ringing.
void Desk::stopExtraSounds() {
    for (const SoundId sound :
         {SOUND_THISISPS_POLICE, SOUND_HOWMAY_J, SOUND_DRINK_POLICE, SOUND_BELL_POLICE,
          SOUND_KNOCKKNOCK_POLICE, SOUND_EXPLORETHEPS_JAIL, SOUND_WRITING_POLICE}) {
        screen_.stopSound(sound);
    }
}

bool Desk::isTalking() const {
    return baby_.shows(kTalking) || baby_.shows(kTalking2);
}

void Desk::tick(bool thiefIsWaiting) {
    // A knock can break off a call before hangUp runs; the next tick then puts the receiver down
    // here.
    if (phone() == Phone::lifted && !isTalking()) setPhone(Phone::onHook);
    if (firstHint_.tickOnce()) showHintBubble(thiefIsWaiting);
    if (nextHint_.tickOnce()) showHintBubble(thiefIsWaiting);
    // The child's doings do not put this off: it even breaks into an action.
    if (idle_.tick()) takePose(kKnocking);
}

void Desk::showHintBubble(bool thiefIsWaiting) {
    Clip& hint = screen_.clip(kHint);
    if (thiefIsWaiting) {
        screen_.clip("bubbleV").gotoAndPlay(kBubbleOpens);
    } else {
        hint.gotoAndStop(screen_.randomRange(1, kHints));
    }
    currentDimand_ = hint.currentLabel();
    // Only a telephone on the hook starts to ring, so a call is not cut off and a ringing one does
    // not start again.
    if (currentDimand_ == "fr_phone" && phone() == Phone::onHook) {
        setPhone(Phone::ringing);
        screen_.playSound(SOUND_PHONERING_POLICE);
    }
}

void Desk::hintFollowed(std::string_view hint) {
    if (currentDimand_ == hint) screen_.clip("bubbleV").gotoAndStop(1);
}

void Desk::laugh(Action done) {
    laughed_ = std::move(done);
    setPhone(Phone::onHook);
    // Knocking uses the same counter, and a pass left over from it would end the laugh early.
    loopCntrV_ = 0;
    takePose(kEndLaugh);
    screen_.playSound(SOUND_LAUGH_POLICE);
}

}  // namespace police
