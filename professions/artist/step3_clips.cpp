#include "kit/level_up_panel.h"
#include "professions/artist/sounds.h"
#include "professions/artist/step3.h"

namespace artist {
namespace {

using kit::When;

// All that she says and does on the beach, but her knocking and drinking, ends with her clip.
constexpr kit::SoundId kCutBySwap[] = {
    SOUND_BEQUICK,   SOUND_HUMMING,    SOUND_HURRYUP,     SOUND_LAUGH,     SOUND_NO,
    SOUND_SHOCKED,   SOUND_HERETHERE,  SOUND_EAT,         SOUND_CLAP,      SOUND_IWILLCREATE,
    SOUND_IAMARTIST, SOUND_NICECOLORS, SOUND_MIXEDCOLORS, SOUND_DOGSNIFF2,
};

}  // namespace

void Step3_Artist::stopVinkaSounds() {
    for (const kit::SoundId sound : kCutBySwap) stopSound(sound);
}

void Step3_Artist::defineToolReactions() {
    const kit::Cue laugh{2, SOUND_LAUGH, When::firstPass};
    const kit::Action ready = [this] { clickOnCanvas(); };
    const kit::Action plan = vinka_.to("VinkaMakeNicePainting_Artist");
    // clang-format off
    vinka_.define({
        {"VinkaSmile_Artist",            {laugh},                   passes(8, 4),  plan},
        {"VinkaThink_Step3_Artist",      {},                        passes(10, 4), plan},
        {"VinkaMakeNicePainting_Artist", {{10, SOUND_IWILLCREATE}}, 59,            ready},
        {"VinkaSmile2_Artist",           {laugh},                   passes(12, 4), ready},
        {"VinkaSmily_Artist",            {},                        17,            ready},
        {"VinkaWiggle_Artist",           {{3, SOUND_HERETHERE}},    31,            ready},
        {"VinkaSmile3_Artist",           {laugh},                   passes(12, 4), ready},
        {"VinkaDip_Artist",              {},                        passes(7, 4),  vinka_.to("VinkaNiceColor_Artist")},
        {"VinkaNiceColor_Artist",        {{6, SOUND_NICECOLORS}},   31,            ready},
        {"VinkaMixColor_Artist",         {},                        passes(8, 4),  vinka_.to("VinkaMadeColor_Artist")},
        {"VinkaMadeColor_Artist",        {{10, SOUND_MIXEDCOLORS}}, 77,            ready},
    });
    // clang-format on
}

void Step3_Artist::defineFreePlay() {
    const kit::Action rest = vinka_.to(kResting);
    const kit::Action waitAgain = [this] {
        idle_.restart();
        vinka_.show(kResting);
    };
    const auto finished = [this](Prop prop) {
        return [this, prop] {
            props_.putBack({prop});
            addNormalVinka();
        };
    };
    const auto shooGull = [this] {
        scenes_.sendGullAway();
        addNormalVinka();
    };
    const auto laughOn = [this] {
        if (++endLaughs_ == 6) kit::showLevelUp(artist_, *this);
        vinka_.clip()->gotoAndPlay(2);
    };
    const auto startLaugh = [this] {
        if (endLaughs_ == 0) playSound(SOUND_LAUGH);
    };
    // clang-format off
    vinka_.define({
        {kPainting,                   {{10, [this] { rndmPainting(); }, When::firstPass}}, passes(15, 3), vinka_.to(kArtist)},
        {kArtist,                     {{10, SOUND_IAMARTIST}},                             36,            [this] { activityDone(); }},
        {kClap,                       {{2, SOUND_CLAP, When::firstPass}},                  passes(6, 4),  rest},
        {kDrinking,                   {},                                                  passes(10, 4), finished(Prop::coconut)},
        {"VinkaEating_Step3_Artist",  {},                                                  passes(27, 2), finished(Prop::plate)},
        {"VinkaLaugh_Step3_Artist",   {},                                                  passes(6, 4),  [this] { addNormalVinka(); }},
        {"VinkaShock2_Step3_Artist",  {{2, SOUND_SHOCKED, When::firstPass}},               passes(10, 4), shooGull},
        {"VinkaNo_Step3_Artist",      {{2, SOUND_NO, When::firstPass}},                    passes(12, 4), rest},
        {"VinkaKnock_Step3_Artist",   {{6, SOUND_KNOCK_KNOCK}, {14, SOUND_KNOCK_KNOCK}},   18,            waitAgain},
        {"VinkaWaiting_Step3_Artist", {{2, SOUND_HUMMING, When::firstPass}},               passes(17, 2), waitAgain},
        {"VinkaHurryup_Step3_Artist", {{10, kit::OneOf{SOUND_HURRYUP, SOUND_BEQUICK}}},    33,            waitAgain},
        {"VinkaEndLaugh2_Artist",     {{2, startLaugh}},                                   8,             laughOn},
    });
    // clang-format on
}

void Step3_Artist::defineDog() {
    const kit::Action rest = dog_.to("DogNormal_Step3_Artist");
    const kit::Ending twoBarks = kit::loop(15, 2, loopCntD_).resetting();
    const auto scolded = [this] {
        props_.putBack();
        loopCntV_ = 0;
        scenes_.react("VinkaNo_Step3_Artist", "DogBark_Step3_Artist");
    };
    // clang-format off
    dog_.define({
        {"DogEntry_Step3_Artist",  {},                                      7,        rest},
        {"DogNormal_Step3_Artist", {{2, SOUND_DOGSNIFF2, When::firstPass}}, kit::loop(10, kit::kForever, dogRests_)},
        {"DogBark_Step3_Artist",   {{7, SOUND_DOG}},                        twoBarks, rest},
        {"DogBark2_Step3_Artist",  {{7, SOUND_DOG}},                        twoBarks, rest},
        {"DogSniff_Artist",        {{2, SOUND_DOGSNIFF, When::firstPass}},  kit::loop(8, 3, loopCntD_).resetting().playingOn(), scolded},
    });
    // clang-format on
}

}  // namespace artist
