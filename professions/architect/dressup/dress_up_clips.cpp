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
        default: return {"LookAtShoes", "SoNice", "GoodChoice", "No", ""};
    }
}

}  // namespace

void VivadaraProfession::react(Slot slot) {
    const auto reactions = reactionsTo(slot);
    const std::string_view drawn = random().pick(reactions);
    if (!drawn.empty() && vinka.shows(kNormal)) vinka.show(pose(drawn));
    if (drawn == "Laugh") playSound(SOUND_LAUGH);
}

void VivadaraProfession::defineReactions() {
    const OneOf praise{SOUND_PERFECT, SOUND_GOODCHOICE, SOUND_PROPER};
    const OneOf delight{SOUND_NICE, SOUND_SONICE, SOUND_BEAUTIFUL, SOUND_GOODCHOICE};
    const OneOf urging{SOUND_BEQUICK, SOUND_HURRYUP, SOUND_IAMWAITING};
    const OneOf doubt{SOUND_TRYANOTHER, SOUND_GOODCHOICE, SOUND_HURRYUP};
    const auto greeted = [this] {
        appearBtns();
        vinka.show(kNormal);
    };
    // clang-format off
    vinka.define({
        {pose("Hi"),            {{4, SOUND_HI}},                                 21, greeted},
        {pose("Knock"),         {{6, SOUND_KNOCKKNOCK}, {14, SOUND_KNOCKKNOCK}}, 18, rest_},
        {pose("BeQuick"),       {{11, urging}},                                  35, rest_},
        {pose("Waiting"),       {{11, SOUND_IAMWAITING}},                        35, rest_},
        {pose("Hurryup"),       {{11, SOUND_HURRYUP}},                           40, rest_},
        {pose("LookAtShoes"),   {{2, SOUND_EXCITED}},                            21, rest_},
        {pose("SoNice"),        {{4, OneOf{SOUND_NICE, SOUND_SONICE}}},          25, rest_},
        {pose("GoodChoice"),    {{2, delight}},                                  25, rest_},
        {pose("No"),            {{6, SOUND_NO}},                                 21, rest_},
        {pose("NiceHairstyle"), {{4, SOUND_NICEHAIRSTYLE}},                      48, rest_},
        {pose("Wow"),           {{2, SOUND_WOW}},                                17, rest_},
        {pose("LookAtHat"),     {{2, SOUND_HUMMING}},                            37, rest_},
        {pose("ThankU"),        {{7, SOUND_THANKU}},                             25, rest_},
        {pose("ThisIsBest"),    {{14, praise}},                                  45, rest_},
        {pose("Perfect"),       {{4, praise}},                                   37, rest_},
        {pose("LookAtPant"),    {{2, SOUND_EXCITED}},                            21, rest_},
        {pose("LoveIt"),        {{7, SOUND_KISS}},                               27, rest_},
        {pose("IamArchitect"),  {{7, SOUND_VINKACALLING}},                       70, rest_},
        {pose("DontLike"),      {{2, SOUND_DIDNOTLIKE}},                         25, rest_},
        {pose("TryAnother"),    {{7, doubt}},                                    40, rest_},
        {pose("BeautiFul"),     {{4, praise}},                                   24, rest_},
        {pose("Laugh"),         {}, kit::loop(8, 4, loopCntrV_).resetting(),         rest_},
    });
    // clang-format on
}

void VivadaraProfession::definePlay() {
    const OneOf call{SOUND_VINKACALLING, SOUND_VINKACALLING2};
    const kit::Action licked = [this] { stopSound(SOUND_LOLLYPOP); };
    // clang-format off
    vinka.define({
        {pose("Ball"),     {{6, SOUND_BALL}},        kit::loop(10, 4, loopCntrV_).resetting(), rest_},
        {pose("Eat"),      {{10, SOUND_LOLLYPOP}, {30, licked}, {35, rest_}},
                           kit::loop(29, 2, loopCntrV_).from("loop").resetting().playingOn()},
        {pose("Mobile"),   {{7, call}},              80, rest_},
        {pose("Scaerd"),   {{3, SOUND_SCARED}},      21, vinka.to(pose("Sobbing"))},
        {pose("LoveU"),    {{7, SOUND_KISS}},        27, rest_},
        {pose("StopZido"), {{12, SOUND_STOPITZIDO}}, 43, rest_},
    });
    // clang-format on
    kit::direct(*this, clip("aeroplane"),
                {.cues = {{3, SOUND_PLANE}}, .ending = 32, .then = rest_});
}

void VivadaraProfession::defineClosing() {
    const kit::Action callNextScreen = [this] { architect_.createToolSelection(); };
    const auto laugh = [this] {
        loopCntrV_ = 0;
        vinka.show("VinkaEndLaugh_Architect");
    };
    vinka.define({
        {"VinkaThankuForDressing_Architect", {{7, SOUND_THANKUFOR}}, 50, laugh},
        {"VinkaEndLaugh_Architect",
         {{2, SOUND_LAUGH, kit::When::firstPass}},
         kit::loop(8, 6, loopCntrV_),
         callNextScreen},
    });

    // Nothing shows these.
    kit::direct(*this,
                {
                    {"VinkaThankuForDressup_Architect", {{7, SOUND_THANKUFOR}}, 41, callNextScreen},
                    {pose("HelpMe"), {{13, SOUND_HELPME}}},
                    {"VinkaSnapshot_Architect", {{10, SOUND_CAMERA}}, 55},
                    {"DoorAd_Architect", {}, 15, callNextScreen},
                });
}

}  // namespace architect
