/*
 * Drives what Vinka does on the dress-up through tables that tie each clip to the sounds and
 * actions on its frames and to what follows its end. Her comments, her idle gestures and her
 * answers to the thief reach her holder through show(), and many of the clips end in rest(), which
 * brings back the normal pose and starts the idle wait again. When that wait runs out, tick()
 * draws a random gesture, a running thief or a search. Looping clips share loopCntrV, so a count
 * left by one affects the next. Some of her clips send the thief off as they end, so this code and
 * ThiefGags call each other.
 */
#include "professions/police/dressup/reactions.h"

#include "professions/police/dressup/dress_up.h"

namespace police {
namespace {

constexpr std::string_view kNormal = "VinkaNormal_P2_Police";
constexpr std::string_view kHi = "VinkaHi_Police";

// What lies over the screen while she searches with it, and where that starts.
const char* overlayOf(InHand with) {
    // Whatever is not the torch counts as binoculars, so callers must check the hand first, as
    // randomExpression() does.
    return with == InHand::torch ? "torch" : "binocular";
}
// The torch's overlay is parked on frame 1 when its search ends, so a search has to start past
// that frame.
constexpr int kSearchFrom = 2;

// Each is equally likely; an empty one is no comment.
std::vector<std::string_view> commentsOn(const Item& clothing, bool handIsFree) {
    // The views point at string literals, so they stay valid after the list is gone. A symbol
    // listed twice is twice as likely to be drawn.
    const auto good = "VinkaGoodChoice_Police", nice = "VinkaNiceOutfit_Police",
               wow = "VinkaWow2_Police", no = "VinkaNo_Police", up = "VinkaLookAtUp_Police";
    switch (clothing.slot) {
        case Slot::shoes: return {good, wow, no, "VinkaLookAtShoes_Police", ""};
        case Slot::bottom: return {good, nice, wow, no};
        case Slot::cap: return {"", up, no};
        case Slot::hair:
            // A hair variant has no silent draw, while plain hair is passed over one time in five.
            if (clothing.isVariant()) return {up, no, wow, good};
            return {up, no, wow, good, ""};
        default:
            // With something in her hand, two silences stand where the dress and proud gestures
            // would be, so two draws in six say nothing. With a free hand no draw is silent.
            if (!handIsFree) return {good, nice, wow, "", "", no};
            return {good, nice, wow, "VinkaLookAtDress_Police", "VinkaProud_Police", no};
    }
}

}  // namespace

Reactions::Reactions(KXPoliceProffession& screen) : screen_(screen) {
    // Her search clips are directed on the screen and her other clips through her holder, so the
    // two tables are hooked up differently. screen_.vinka must already exist at this point.
    direct(screen_, searchRoles(), *this);
    screen_.vinka.define(vinkaRoles(), *this);
}

// Static, because names() and poses() read the same table without a Reactions to act on; the
// actions therefore take the object as an argument. In VinkaBinocular_Police the rest sits on
// frame 29, past the loop's frame 23, so it is reached only after the passes are used up and the
// clip plays on.
kit::Roles<Reactions> Reactions::vinkaRoles() {
    using Self = Reactions;
    const auto resting = &Self::rest;
    // He goes off in his own holder, which the table names for the pack.
    const auto sendingOff = [](std::string_view thiefClip) {
        // The lambda keeps only a view of the clip's name, so pass a literal or other text that
        // outlives the table.
        kit::Does<Self> does = [thiefClip](Self& self) {
            self.screen_.thief.show(thiefClip);
            self.rest();
        };
        does.shows = {std::string(thiefClip)};
        return does;
    };
    const auto sendOff = sendingOff("ThiefGoing2");
    const OneOf beQuick{SOUND_BEQUICK_POLICE, SOUND_ARREST_POLICE};
    const OneOf good{SOUND_GOODCHOICE_POLICE, SOUND_ILOOKBEST_POLICE, SOUND_GREATCHOICE_POLICE};
    // SOUND_GREATCHOICE_POLICE fills three of the five places, so an even draw gives it three
    // times in five.
    const OneOf wow{SOUND_ITSLOVELY_POLICE, SOUND_ILOOKAWESOME_POLICE, SOUND_GREATCHOICE_POLICE,
                    SOUND_GREATCHOICE_POLICE, SOUND_GREATCHOICE_POLICE};
    const OneOf no{SOUND_NO_POLICE, SOUND_TRYANOTHEROUTFIT_POLICE, SOUND_NONOTTHAT_POLICE};
    const OneOf nice{SOUND_NICEOUTFIT_POLICE, SOUND_NICEDRESS_POLICE, SOUND_ITSLOVELY_POLICE,
                     SOUND_ILOOKAWESOME_POLICE, SOUND_GREATCHOICE_POLICE};
    // Cuts the giggle off so that it does not run under the words that follow: in
    // VinkaLookAtUp_Police it stops at frame 25 and the praise starts at 26.
    const auto hush = [](Self& self) { self.screen_.stopSound(SOUND_GIGGLE_POLICE); };
    const auto praise = &Self::praiseHairOrCap;
    const auto greeted = [](Self& self) {
        self.rest();
        self.screen_.appearBtns();
    };
    // Every loop made here counts in the shared loopCntrV. VinkaLookAtThief_Police is not marked
    // resetting, so the code around it clears the count: answerAfresh() before it starts and
    // lookingDone() before the knocking.
    const auto counted = [](int frame, int passes) {
        return loop(frame, passes, &Self::loopCntrV);
    };
    // clang-format off
    return {
        // Her idle life
        {std::string(kHi), {{4, SOUND_HI_POLICE}}, 19, greeted},
        {"VinkaKnock_Police", {{5, SOUND_KNOCKKNOCK_POLICE}, {11, SOUND_KNOCKKNOCK_POLICE}},
         counted(14, 2).resetting(), &Self::knockingDone},
        {"VinkaHurry_Police", {{6, SOUND_HURRYUP_POLICE}}, 44, &Self::vinkaHurryDone},
        {"VinkaBeQuick_Police", {{9, beQuick}}, 69, resting},
        {"VinkaWaiting_Police", {{9, SOUND_IAMWAITING_QV}}, 44, resting},
        {"VinkaHurryup_Police", {{9, SOUND_HURRYUP_POLICE}}, 44, resting},

        // Her comments
        {"VinkaGoodChoice_Police", {{32, good}}, 61, resting},
        {"VinkaWow2_Police", {{7, wow}}, 37, resting},
        {"VinkaNo_Police", {{4, no}}, 39, resting},
        {"VinkaNiceOutfit_Police", {{25, nice}}, 59, resting},
        {"VinkaLookAtDress_Police", {{5, nice}}, 29, resting},
        {"VinkaLookAtShoes_Police", {{3, SOUND_GIGGLE_POLICE}}, 17, &Self::showNormal},
        {"VinkaLookAtUp_Police", {{3, SOUND_GIGGLE_POLICE}, {25, hush}, {26, praise}},
         55, resting},
        {"VinkaProud_Police", {{2, SOUND_GIGGLE_POLICE}, {28, hush}, {28, SOUND_PROUD_POLICE}},
         75, resting},
        {"VinkaEmergency_Police", {{17, SOUND_HELLOITSEMERGENCY_POLICE}}, 47, resting},
        {"VinkaSave_Police", {{8, SOUND_DONTTOUCH_QV, When::evenIfHidden}}, 42, resting},
        {"VinkaWow_Police", {{17, SOUND_WOW_POLICE}}, 36, resting},
        {"VinkaCaughtThief_Police", {}, 42, resting},

        // Her answers to the thief
        {"VinkaLookAtThief_Police", {}, counted(8, 2), &Self::lookingDone},
        {"VinkaLookLeft_Police", {{8, SOUND_HEY_POLICE}}, 46, &Self::showNormal},
        {"VinkaLookRight_Police", {{8, SOUND_HEY_POLICE}}, 46, &Self::showNormal},
        {"VinkaHey_Police", {{8, SOUND_HEY_POLICE}}, 33, sendingOff("ThiefGoing3")},
        {"VinkaHitting_Police", {{5, SOUND_TEACHYOULESSON_POLICE}}, 60, sendOff},
        {"VinkaHandcuffs_Police", {{12, SOUND_IWILLCATCHYOU_POLICE}}, 47, sendOff},
        {"VinkaRope_Police", {{8, SOUND_MISSEDIT_POLICE}}, 53, sendOff},
        {"VinkaAngry_Police", {{2, SOUND_ANGRY_QV, When::firstPass}},
         counted(13, 2).resetting(), kit::next("VinkaCatchYou_Police")},
        {"VinkaCatchYou_Police", {{9, SOUND_IWILLCATCHYOU_POLICE, When::evenIfHidden}},
         43, sendOff},
        {"VinkaShock_G_Police", {{2, SOUND_VINKASHOCK_QV}}, 14, kit::next("VinkaQuickly_Police")},
        {"VinkaQuickly_Police", {{8, SOUND_BEQUICK_POLICE, When::evenIfHidden}}, 42, resting},

        // Her search
        {"VinkaBinocular_Police",
         {{12, SOUND_WHEREAREYOU_POLICE, When::firstPass}, {29, resting}},
         counted(23, 2).from("ani1").resetting().playingOn()},
    };
    // clang-format on
}

// Her search, over the screen.
kit::Roles<Reactions> Reactions::searchRoles() {
    using Self = Reactions;
    // A torch search begun by randomExpression() leaves the idle wait off, so the rest() here is
    // what sets her waiting again.
    const auto torchDone = [](Self& self) {
        self.screen_.clip(overlayOf(InHand::torch)).gotoAndStop(1);
        self.rest();
    };
    // clang-format off
    return {
        {"VinkaTorch_Police", {{6, SOUND_WHEREAREYOUTHIEF_POLICE, When::firstPass}},
         loop(23, 2, &Self::loopCntrV).resetting(), torchDone},
        {"VinkaBinocular2_Police", {{8, SOUND_WHEREAREYOUTHIEF_POLICE, When::firstPass}},
         loop(19, 2, &Self::loopCntrV).from("ani1").resetting().playingOn()},
    };
    // clang-format on
}

std::vector<kit::Need> Reactions::names() {
    // Built from the same tables that the constructor uses, so a new row there is asked for here
    // without a second edit.
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(searchRoles(), kit::Where::timeline));
    // The normal pose has no row in vinkaRoles(), so it is added by hand, here and in poses().
    rows.push_back({std::string(kNormal), "", {2}});
    for (const InHand with : {InHand::torch, InHand::binoculars})
        rows.push_back({KXPoliceProffession::kSymbol, overlayOf(with), {kSearchFrom}});
    return rows;
}

std::vector<std::string> Reactions::poses() {
    std::vector<std::string> poses{std::string(kNormal)};
    for (const auto& role : vinkaRoles()) {
        if (role.symbol != kHi) poses.push_back(role.symbol);
    }
    return poses;
}

// Tells whether she is free. commentOn() and the thief's catchHerEye() start a clip only when this
// holds, so they do not cut another one short.
bool Reactions::isNormal() const {
    return screen_.vinka.shows(kNormal);
}

// Greeting, normal pose, comments and answers to the thief all pass through here, so this one
// check of endGame covers them. A direct call to screen_.vinka.show() would skip it.
void Reactions::show(std::string_view symbol) {
    if (!screen_.endGame) screen_.vinka.show(symbol);
}

// Turning the wait off keeps randomExpression() from replacing the clip halfway. Nothing here
// turns it on again, so the clip has to lead back to rest(), as VinkaShock_G_Police does through
// VinkaQuickly_Police.
void Reactions::interruptWith(std::string_view symbol) {
    idle.on = false;
    loopCntrV = 0;
    show(symbol);
}

void Reactions::greet() {
    show(kHi);
}

// Unlike rest(), this leaves the idle wait as it was. A look at a passing thief ends here, so a
// wait that has run out stays off and one still counting is not set back.
void Reactions::showNormal() {
    show(kNormal);
}

void Reactions::rest() {
    idle.restart();
    showNormal();
}

void Reactions::commentOn(const Item& clothing) {
    const auto comments = commentsOn(clothing, inHand(screen_.outfit) == InHand::nothing);
    // The draw comes before the check, so it uses up a random number even when she is busy and the
    // comment is dropped.
    const std::string_view comment = screen_.random().pick(comments);
    if (isNormal() && !comment.empty()) show(comment);
}

// Runs on frame 26 of VinkaLookAtUp_Police and reads the strip at that moment, not when the
// comment was drawn. If the child has moved on from hair by then, the sound comes from the cap's
// list.
void Reactions::praiseHairOrCap() {
    const OneOf hair{SOUND_GREATHAIRSTYLE_POLICE, SOUND_ITSLOVELY_POLICE,
                     SOUND_ILOOKAWESOME_POLICE};
    const OneOf cap{SOUND_ITSLOVELY_POLICE, SOUND_ILOOKBEST_POLICE, SOUND_NICECAP_POLICE,
                    SOUND_ILOOKAWESOME_POLICE};
    const bool onHair = screen_.strip.currentSelection().slot == Slot::hair;
    screen_.playSound(screen_.random().pick(onHair ? hair : cap));
}

void Reactions::search(InHand with) {
    Clip& overlay = screen_.clip(overlayOf(with));
    overlay.gotoAndPlay(kSearchFrom);
    overlay.raise();
}

void Reactions::tick() {
    if (idle.tickOnce()) randomExpression();
}

// A passing thief, or a search with the wrong thing in her hand, leaves the wait off.
void Reactions::randomExpression() {
    // Unless lhs is blank she makes no idle move, and since nothing on this path restarts the
    // wait, it stays off until the next rest().
    if (screen_.outfit[Slot::lhs].label != "blank") return;
    const InHand held = inHand(screen_.outfit);
    const bool canSearch = held == InHand::torch || held == InHand::binoculars;
    // Draws 7 and 8 exist only while she holds a searching tool. With the torch, 7 starts the beam
    // and 8 does nothing; with the binoculars it is the other way round. Either way one number in
    // eight starts a search.
    switch (screen_.randomRange(1, canSearch ? 8 : 6)) {
        case 1: return show("VinkaKnock_Police");
        case 2: return show("VinkaBeQuick_Police");
        case 3: return show("VinkaWaiting_Police");
        case 4: return show("VinkaHurryup_Police");
        case 5: return screen_.thief.runPast(Passer::first);
        case 6: return screen_.thief.runPast(Passer::second);
        case 7:
            if (held == InHand::torch) search(held);
            return;
        default:
            if (held != InHand::binoculars) return;
            show("VinkaBinocular_Police");
            search(held);
    }
}

// The first look leads into a chain: VinkaKnock_Police, then knockingDone() shows
// VinkaHurry_Police, then vinkaHurryDone() ends it in rest(). Once that has played through, a look
// just ends in the normal pose.
void Reactions::lookingDone() {
    if (!firstTime_) return showNormal();
    // The passes of the look are still in the shared counter and would cut the knocking short.
    loopCntrV = 0;
    show("VinkaKnock_Police");
}

void Reactions::vinkaHurryDone() {
    // Cleared only when the clip reaches its end, so if something replaces VinkaHurry_Police
    // halfway, the next knocking leads to it again.
    firstTime_ = false;
    rest();
}

void Reactions::knockingDone() {
    if (firstTime_) return show("VinkaHurry_Police");
    rest();
}

}  // namespace police
