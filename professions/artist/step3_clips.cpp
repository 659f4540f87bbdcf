/*
 * Sets out as tables what Vinka and the dog do on the beach: a row holds a clip, its cues by
 * frame, the frame where it ends or loops, and what follows. Reactions to a tool lead to
 * clickOnCanvas, some through a second clip. In free play her clips lead back to kResting or into
 * a story method, while the closing laugh goes round on itself.
 */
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

// In these rows passes(8, 4) plays up to frame 8 four times, counted in loopCntV_, and then clears
// the count. A bare number such as 59 ends the clip at that frame on its first pass.
kit::Roles<Step3_Artist> Step3_Artist::vinkaRoles() {
    using Self = Step3_Artist;
    // Frame 2 comes round on each pass, so without firstPass a clip of four passes would start the
    // laugh four times.
    const kit::CueOf<Self> laugh{2, SOUND_LAUGH, When::firstPass};
    // Each chain of tool reactions has to reach this, as it is what first lets the child pick. The
    // first tool's smile gets here by way of VinkaMakeNicePainting_Artist.
    const auto ready = &Self::clickOnCanvas;
    const kit::Next plan = kit::next("VinkaMakeNicePainting_Artist");
    const kit::Next rest = kit::next(kResting);
    // Unlike rest, this arms the idle wait again, which keeps the idle poses coming for as long as
    // nobody plays.
    const auto waitAgain = [](Self& self) {
        self.idle_.restart();
        self.vinka_.show(kResting);
    };
    // Makes the ending for one prop. The inner lambda holds prop by value, because the call that
    // made it is long over when the clip ends.
    const auto finished = [](Prop prop) {
        return [prop](Self& self) {
            self.props_.putBack({prop});
            self.addNormalVinka();
        };
    };
    const auto shooGull = [](Self& self) {
        self.scenes_.sendGullAway();
        self.addNormalVinka();
    };
    const auto laughOn = [](Self& self) {
        // The test is for equality, so the panel is shown once; from the seventh pass on she only
        // goes on laughing.
        if (++self.endLaughs_ == 6) kit::showLevelUp(self.artist_, self);
        self.vinka_.clip()->gotoAndPlay(2);
    };
    const auto startLaugh = [](Self& self) {
        // The clip returns to frame 2 after each pass, but the count is 0 only on the first, so
        // the sound starts once.
        if (self.endLaughs_ == 0) self.playSound(SOUND_LAUGH);
    };
    // clang-format off
    return {
        // Her answers to a tool
        {"VinkaSmile_Artist",            {laugh},                   passes(8, 4),  plan},
        {"VinkaThink_Step3_Artist",      {},                        passes(10, 4), plan},
        {"VinkaMakeNicePainting_Artist", {{10, SOUND_IWILLCREATE}}, 59,            ready},
        {"VinkaSmile2_Artist",           {laugh},                   passes(12, 4), ready},
        {"VinkaSmily_Artist",            {},                        17,            ready},
        {"VinkaWiggle_Artist",           {{3, SOUND_HERETHERE}},    31,            ready},
        {"VinkaSmile3_Artist",           {laugh},                   passes(12, 4), ready},
        {"VinkaDip_Artist",              {},                        passes(7, 4),  kit::next("VinkaNiceColor_Artist")},
        {"VinkaNiceColor_Artist",        {{6, SOUND_NICECOLORS}},   31,            ready},
        {"VinkaMixColor_Artist",         {},                        passes(8, 4),  kit::next("VinkaMadeColor_Artist")},
        {"VinkaMadeColor_Artist",        {{10, SOUND_MIXEDCOLORS}}, 77,            ready},

        // Free play
        {kPainting,                   {{10, &Self::rndmPainting, When::firstPass}},      passes(15, 3), kit::next(kArtist)},
        {kArtist,                     {{10, SOUND_IAMARTIST}},                           36,            &Self::activityDone},
        {kClap,                       {{2, SOUND_CLAP, When::firstPass}},                passes(6, 4),  rest},
        {kDrinking,                   {},                                                passes(10, 4), finished(Prop::coconut)},
        {"VinkaEating_Step3_Artist",  {},                                                passes(27, 2), finished(Prop::plate)},
        {"VinkaLaugh_Step3_Artist",   {},                                                passes(6, 4),  &Self::addNormalVinka},
        {"VinkaShock2_Step3_Artist",  {{2, SOUND_SHOCKED, When::firstPass}},             passes(10, 4), shooGull},
        {"VinkaNo_Step3_Artist",      {{2, SOUND_NO, When::firstPass}},                  passes(12, 4), rest},
        {"VinkaKnock_Step3_Artist",   {{6, SOUND_KNOCK_KNOCK}, {14, SOUND_KNOCK_KNOCK}}, 18,            waitAgain},
        {"VinkaWaiting_Step3_Artist", {{2, SOUND_HUMMING, When::firstPass}},             passes(17, 2), waitAgain},
        {"VinkaHurryup_Step3_Artist", {{10, kit::OneOf{SOUND_HURRYUP, SOUND_BEQUICK}}},  33,            waitAgain},
        {"VinkaEndLaugh2_Artist",     {{2, startLaugh}},                                 8,             laughOn},
    };
    // clang-format on
}

// Barks and sniffing count in loopCntD_, the endless rest in dogRests_, so a long rest leaves
// nothing behind in the count that the next bark uses.
kit::Roles<Step3_Artist> Step3_Artist::dogRoles() {
    using Self = Step3_Artist;
    const kit::Next rest = kit::next("DogNormal_Step3_Artist");
    // Two passes up to frame 15 take the cue at frame 7 twice, which makes the two barks.
    const kit::EndingOf<Self> twoBarks = kit::loop(15, 2, &Self::loopCntD_).resetting();
    const auto scolded = [](Self& self) {
        self.props_.putBack();
        // Cleared before her clip changes: a count of 2 from an interrupted clip would otherwise
        // shorten the four passes of her no.
        self.loopCntV_ = 0;
        self.scenes_.react("VinkaNo_Step3_Artist", "DogBark_Step3_Artist");
    };
    // clang-format off
    return {
        {"DogEntry_Step3_Artist",  {},                                      7,        rest},
        {"DogNormal_Step3_Artist", {{2, SOUND_DOGSNIFF2, When::firstPass}}, kit::loop(10, kit::kForever, &Self::dogRests_)},
        {"DogBark_Step3_Artist",   {{7, SOUND_DOG}},                        twoBarks, rest},
        {"DogBark2_Step3_Artist",  {{7, SOUND_DOG}},                        twoBarks, rest},
        {"DogSniff_Artist",        {{2, SOUND_DOGSNIFF, When::firstPass}},  kit::loop(8, 3, &Self::loopCntD_).resetting().playingOn(), scolded},
    };
    // clang-format on
}

}  // namespace artist
