/*
 * Decides how she answers a new item and what happens on the frames of each dressing-room clip.
 * `react` draws a pose for the item's slot, and `vinkaRoles` gives that pose its sounds, its last
 * frame and the step after it. Most steps lead to `addNormalVinka`, while the closing clips lead
 * out of the screen.
 */
#include "professions/architect/dressup/dress_up.h"
#include "professions/architect/dressup/poses.h"

namespace architect {
namespace {

using dressup::kNormal;
using dressup::pose;
using kit::OneOf;
using kit::Slot;

// Each is as likely as the next; an empty one is no reaction.
std::vector<std::string_view> reactionsTo(Slot slot) {
    // The weight of a reaction is the number of times it is listed: for `spec`, "TryAnother"
    // stands twice among eight, so it comes up one time in four. For `hair`, the empty entry means
    // no reaction one time in four.
    switch (slot) {
        case Slot::dress:
            return {"TryAnother", "BeautiFul", "Perfect", "No", "Wow", "DontLike", "Laugh"};
        case Slot::top: return {"ThankU", "ThisIsBest", "No", "Perfect", "Laugh"};
        case Slot::bottom: return {"LookAtPant", "Perfect", "LoveIt", "No", "Laugh"};
        case Slot::hair: return {"NiceHairstyle", "Wow", "LookAtHat", ""};
        case Slot::cap:
            return {"IamArchitect", "ThankU", "LookAtHat", "No", "DontLike", "GoodChoice", "Laugh"};
        case Slot::spec:
            return {"TryAnother", "BeautiFul",  "TryAnother", "No",
                    "ThankU",     "ThisIsBest", "DontLike",   "Laugh"};
        // Of the slots this screen offers, only socks and shoes get here.
        default: return {"LookAtShoes", "SoNice", "GoodChoice", "No", ""};
    }
}

}  // namespace

// The pose changes only if she stands in `kNormal`, so an item put on during a scene doesn't
// interrupt it.
void VivadaraProfession::react(Slot slot) {
    const auto reactions = reactionsTo(slot);
    // The view stays good after the list is gone, since it points at a string literal.
    const std::string_view drawn = random().pick(reactions);
    if (!drawn.empty() && vinka.shows(kNormal)) vinka.show(pose(drawn));
    // Comes after `show`, because `onSwap` stops all sound effects. If the pose was not taken,
    // `onEnter` stops the laugh again.
    if (drawn == "Laugh") playSound(SOUND_LAUGH);
}

kit::Roles<VivadaraProfession> VivadaraProfession::vinkaRoles() {
    using Self = VivadaraProfession;
    const OneOf praise{SOUND_PERFECT, SOUND_GOODCHOICE, SOUND_PROPER};
    const OneOf delight{SOUND_NICE, SOUND_SONICE, SOUND_BEAUTIFUL, SOUND_GOODCHOICE};
    const OneOf urging{SOUND_BEQUICK, SOUND_HURRYUP, SOUND_IAMWAITING};
    const OneOf doubt{SOUND_TRYANOTHER, SOUND_GOODCHOICE, SOUND_HURRYUP};
    const OneOf call{SOUND_VINKACALLING, SOUND_VINKACALLING2};
    // The usual end of a pose. LookAtDown and Sobbing have no row in the table, so no last frame
    // brings them here, and `onItem` keeps the idle wait running for them.
    const auto rest = &Self::addNormalVinka;
    // The buttons appear only now, when the greeting reaches frame 21. She goes to `kNormal`
    // directly, without the tidying and resuming that `addNormalVinka` does.
    const auto greeted = [](Self& self) {
        self.appearBtns();
        self.vinka.show(kNormal);
    };
    // Eat loops from "loop" to frame 29 for two passes and then plays on: frame 30 stops the
    // licking sound here, and frame 35 brings her back to rest.
    const auto licked = [](Self& self) { self.stopSound(SOUND_LOLLYPOP); };
    // The closing laugh is the one counted clip without `resetting()`, so the shared counter is
    // cleared by hand. A count of 2 left by an interrupted clip could otherwise shorten its six
    // passes to four.
    const auto laugh = [](Self& self) {
        self.loopCntrV_ = 0;
        self.vinka.show("VinkaEndLaugh_Architect");
    };
    // The end of the closing: thanks to frame 50, then six passes of the laugh to frame 8, then
    // this. By then `onDone` has stored the outfit that the next screens use.
    const auto callNextScreen = [](Self& self) { self.architect_.createToolSelection(); };
    // Ball, for example, uses `counted(10, 4)`: four passes that each run to frame 10, after which
    // she goes back to rest.
    const auto counted = [](int frame, int passes) {
        return kit::loop(frame, passes, &Self::loopCntrV_);
    };
    // clang-format off
    return {
        // Her answers
        {pose("Hi"),            {{4, SOUND_HI}},                                 21, greeted},
        {pose("Knock"),         {{6, SOUND_KNOCKKNOCK}, {14, SOUND_KNOCKKNOCK}}, 18, rest},
        {pose("BeQuick"),       {{11, urging}},                                  35, rest},
        {pose("Waiting"),       {{11, SOUND_IAMWAITING}},                        35, rest},
        {pose("Hurryup"),       {{11, SOUND_HURRYUP}},                           40, rest},
        {pose("LookAtShoes"),   {{2, SOUND_EXCITED}},                            21, rest},
        {pose("SoNice"),        {{4, OneOf{SOUND_NICE, SOUND_SONICE}}},          25, rest},
        {pose("GoodChoice"),    {{2, delight}},                                  25, rest},
        {pose("No"),            {{6, SOUND_NO}},                                 21, rest},
        {pose("NiceHairstyle"), {{4, SOUND_NICEHAIRSTYLE}},                      48, rest},
        {pose("Wow"),           {{2, SOUND_WOW}},                                17, rest},
        {pose("LookAtHat"),     {{2, SOUND_HUMMING}},                            37, rest},
        {pose("ThankU"),        {{7, SOUND_THANKU}},                             25, rest},
        {pose("ThisIsBest"),    {{14, praise}},                                  45, rest},
        {pose("Perfect"),       {{4, praise}},                                   37, rest},
        {pose("LookAtPant"),    {{2, SOUND_EXCITED}},                            21, rest},
        {pose("LoveIt"),        {{7, SOUND_KISS}},                               27, rest},
        {pose("IamArchitect"),  {{7, SOUND_VINKACALLING}},                       70, rest},
        {pose("DontLike"),      {{2, SOUND_DIDNOTLIKE}},                         25, rest},
        {pose("TryAnother"),    {{7, doubt}},                                    40, rest},
        {pose("BeautiFul"),     {{4, praise}},                                   24, rest},
        {pose("Laugh"),         {},                          counted(8, 4).resetting(), rest},

        // Her play
        {pose("Ball"),     {{6, SOUND_BALL}},        counted(10, 4).resetting(), rest},
        {pose("Eat"),      {{10, SOUND_LOLLYPOP}, {30, licked}, {35, rest}},
                           counted(29, 2).from("loop").resetting().playingOn()},
        {pose("Mobile"),   {{7, call}},              80, rest},
        {pose("Scaerd"),   {{3, SOUND_SCARED}},      21, kit::next(pose("Sobbing"))},
        {pose("LoveU"),    {{7, SOUND_KISS}},        27, rest},
        {pose("StopZido"), {{12, SOUND_STOPITZIDO}}, 43, rest},

        // The closing
        {"VinkaThankuForDressing_Architect", {{7, SOUND_THANKUFOR}}, 50, laugh},
        {"VinkaEndLaugh_Architect", {{2, SOUND_LAUGH, kit::When::firstPass}}, counted(8, 6), callNextScreen},
    };
    // clang-format on
}

}  // namespace architect
