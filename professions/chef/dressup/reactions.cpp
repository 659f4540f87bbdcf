/*
 * Chooses and plays Vinka's answers on the dress-up screen. An item draws a reaction from the bag
 * of its slot, and the role table then plays that clip, with its sounds on their frames and an
 * ending. The endings lead back to the dressed pose, directly or through a second clip. That pose
 * is also the condition for the next reaction, so a clip without such an ending would leave her
 * deaf to further items.
 */
#include "professions/chef/dressup/reactions.h"

#include "professions/chef/sounds.h"

namespace chef {
namespace {

using kit::Slot;

// Builds a full clip label, so "Wow" becomes "VinkaChefWow_Chef". The role table and reactTo both
// go through it, so a name in fillBags must match its row in roles() letter for letter, as with
// the small t of "tryAnotherOne".
std::string pose(std::string_view name) {
    return "VinkaChef" + std::string(name) + "_Chef";
}

// Indexed by item number less one, so the order must follow the numbering of the tools: 1 is the
// sauce pan, 6 the spoon. Item numbers must stay within 1 to 6, and a new tool needs a new entry
// here and a row in roles().
constexpr std::string_view kToolLooks[] = {"LookAtSaucePan",  "LookAtWhisk",   "LookAtFork",
                                           "LookAtHandGlove", "LookAtSpatula", "LookAtSpoon"};

}  // namespace

Reactions::Reactions(kit::DressUpScreen& screen, kit::Wait& waiting)
    : screen_(screen),
      waiting_(waiting),
      toolLines_{SOUND_LETS_COOK_NOW, SOUND_I_M_HAPPY_TO_COOK_FOR_U,
                 SOUND_ITS_PERFECT_FOR_COOKING} {
    fillBags();
    screen.vinka.define(roles(), *this);
}

// Gives each slot its own bag. reactTo looks the bag up with at(), which throws for a slot that
// has none, so a new slot needs an entry here. A line given here starts together with the clip;
// entries without one, such as "TouchHair", get their sounds from frames in roles().
void Reactions::fillBags() {
    const Reaction wow{"Wow", SOUND_VINKA_WOW};
    const Reaction thanks{"SayThankYou", SOUND_THANK_YOU};
    const Reaction laugh{"Laugh", SOUND_VINKA_LAUGH};
    const Reaction best{"ILookBest", SOUND_I_LOOK_BEST};
    const Reaction no{"SayNo", SOUND_NO};
    const Reaction another{"tryAnotherOne", SOUND_VINKA_TRY_ONCE_AGAIN};
    // The empty clip tells reactTo to choose from kToolLooks by item number. It fills three of the
    // four entries for Slot::lhs, against one refusal.
    const Reaction look{};
    // clang-format off
    bags_ = {
        {Slot::dress,  {wow, thanks, {"Beautiful", SOUND_ITS_BEAUTIFUL}, {"Beautiful", SOUND_VINKA_LOVE_THIS_OUTFIT},
                        laugh, best, no, {"LookAtDress", SOUND_VINKA_LAUGH}}},
        {Slot::hair,   {{"TouchHair"}, {"LikeHairStyle"}, laugh, best, no}},
        {Slot::top,    {laugh, another, best, thanks}},
        {Slot::bottom, {thanks, {"TalkDialog", SOUND_I_LIKED_IT}, best, no, {"BlowKiss", SOUND_VINKA_KISS},
                        {"LaughCloseEye", SOUND_VINKA_LAUGH}}},
        {Slot::shoes,  {{"LookAtShoe"}, {"LookAtShoeAndTap"}, laugh, best, another}},
        {Slot::cap,    {{"HappyToBeChef"}, wow, laugh, best, another}},
        {Slot::lhs,    {no, look, look, look}},
    };
    // clang-format on
}

// Static, so that names() can list the clips without a Reactions object; the actions get the
// object as an argument and the counters are given as member pointers.
kit::Roles<Reactions> Reactions::roles() {
    // The usual ending. "SayThankYou" goes to the dressed pose by kit::next instead, so that
    // ending does not turn the wait on, and "LookAtDress" ends the same way because it runs into
    // it.
    const auto done = &Reactions::vinkaTalkingDone;
    // The line is drawn when the frame is reached, not when the table is built, so the same look
    // can come with another line the next time.
    const auto toolLine = [](Reactions& self) {
        self.screen_.playSound(self.toolLines_.draw(self.screen_.random()));
    };
    const kit::SoundId clink = SOUND_SPOON_1;
    // The clips that use this share one counter, which restartPasses() sets back to 0. Passes left
    // over from an earlier clip would shorten the next one.
    const auto thrice = [](int frame) { return kit::loop(frame, 3, &Reactions::vinkaAnimCnt_); };
    // Takes the counter as an argument because the welcome is two looping clips in a row, each
    // with its own. restartPasses() does not touch these two, so the loop has to clear them
    // itself.
    const auto forZido = [](int Reactions::*counter) {
        return kit::loop(9, 3, counter).runningOn().resetting();
    };
    // clang-format off
    return {
        // Her answers to what she is given
        {pose("Wow"),              {},                                                      13,                    done},
        {pose("SayThankYou"),      {},                                                      34,                    kit::next(kDressedPose)},
        {pose("Beautiful"),        {},                                                      37,                    done},
        {pose("Laugh"),            {},                                                      thrice(7),             done},
        {pose("LaughCloseEye"),    {},                                                      thrice(7),             done},
        {pose("ILookBest"),        {},                                                      24,                    done},
        {pose("SayNo"),            {},                                                      thrice(7).runningOn(), done},
        {pose("LookAtDress"),      {{12, SOUND_THANK_YOU}},                                 12,                    kit::next(pose("SayThankYou"))},
        {pose("TouchHair"),        {{15, SOUND_VINKA_LAUGH}},                               30,                    done},
        {pose("LikeHairStyle"),    {{2, SOUND_VINKA_SHOES}, {19, SOUND_AWESOME_HAIRSTYLE}}, 39,                    done},
        {pose("tryAnotherOne"),    {{3, SOUND_VINKA_TRY_ONCE_AGAIN}},                       33,                    done},
        {pose("TalkDialog"),       {},                                                      30,                    done},
        {pose("BlowKiss"),         {},                                                      15,                    done},
        {pose("LookAtShoe"),       {{2, SOUND_VINKA_SHOES}, {16, SOUND_I_LIKE_SHOES}},      37,                    done},
        {pose("LookAtShoeAndTap"), {{2, SOUND_VINKA_HAPPY_HA_HA}},                          21,                    done},
        {pose("HappyToBeChef"),    {{22, SOUND_I_M_HAPPY_TO_BE_CHEF}},                      58,                    done},

        {pose("LookAtSaucePan"),   {{15, toolLine}},                                                    60, done},
        {pose("LookAtWhisk"),      {{16, toolLine}},                                                    56, done},
        {pose("LookAtFork"),       {{7, clink}, {13, clink}, {16, toolLine}, {19, clink}, {25, clink}}, 61, done},
        {pose("LookAtHandGlove"),  {{12, toolLine}},                                                    50, done},
        {pose("LookAtSpatula"),    {{16, toolLine}},                                                    51, done},
        {pose("LookAtSpoon"),      {{16, toolLine}},                                                    51, done},

        // and to who comes by
        {pose("Scard"),           {{2, SOUND_VINKA_SURPRISED}}, thrice(9).from(3),             done},
        {pose("LookAtDizi"),      {{7, SOUND_VINKA_KISS}},      15,                            done},
        {pose("SayNoToBunny"),    {},                           thrice(7).runningOn(),         done},
        {pose("LookSayOhMyZido"), {},                           forZido(&Reactions::ziziCnt_),  kit::next(pose("AdorableZizi"))},
        {pose("AdorableZizi"),    {},                           forZido(&Reactions::ziziCnt1_), done},
    };
    // clang-format on
}

std::vector<kit::Need> Reactions::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::holder);
    // The waiting pose has no row in roles(), so it has to be added by hand.
    rows.push_back({kDressedPose, "", {2}});
    return rows;
}

void Reactions::reactTo(const kit::Item& item) {
    // Comes before the draw, so an item given in the middle of an answer takes nothing from the
    // bag.
    if (!screen_.vinka.shows(kDressedPose)) return;
    const Reaction drawn = bags_.at(item.slot).draw(screen_.random());
    // For tool 3, a drawn look gives "LookAtFork" and so "VinkaChefLookAtFork_Chef", while a drawn
    // refusal gives "VinkaChefSayNo_Chef" whatever the number.
    screen_.vinka.show(pose(drawn.clip.empty() ? kToolLooks[item.number - 1] : drawn.clip));
    // A look at a tool has no line of its own here; she speaks later, through the toolLine action
    // in roles().
    screen_.playSound(drawn.line);
}

// Sets only the switch of the wait and leaves its count alone; Visitors does the restart when a
// visit ends.
void Reactions::vinkaTalkingDone() {
    screen_.vinka.show(kDressedPose);
    waiting_.on = true;
}

}  // namespace chef
