/*
 * Plays the welcome screen by script, from its intro to its settings, pages and questions. The
 * fixture starts on that screen with the intro about to run, so most tests call skip() first and
 * then openSettings() where they need the panel. Results are read from the sounds and music noted
 * by frame, from node positions, and from the links that the host was asked to open.
 */
#include "hub.h"

namespace {

struct Menu : Hub {
    void skip() { run("tap btnSkip"); }
    // Waits one frame more after the panel reaches y=542, before any test taps on it.
    void openSettings() { run("tap btnSetting\nawait settingOptions y=542\nwait 1"); }
    std::vector<std::string> links() {
        std::vector<std::string> urls;
        for (const auto& link : player.host().links) urls.push_back(link.url);
        return urls;
    }
};

TEST_F(Menu, TheIntroRunsOnceAndHoldsTheControlsBackUntilPlayHasGrown) {
    // Frames are counted from the latest opening of the screen, so the start screen before it does
    // not shift them.
    const int64_t start = player.framesOf("screen", "KXWelcome").back();
    run(R"(await sound SOUND_CAPAPPEAR
           wait 12
           tap btnGallery
           tap btnPlay
           expect no sound SOUND_CLICK
           wait 3
           expect btnSetting x=432
           expect btnGallery x=50)");
    const char* const figure = "SOUND_VINKAAPPEAR_WELCOME";
    EXPECT_THAT(soundsSince(start),
                ElementsAre(figure, figure, "SOUND_TITLEAPPEAR1", figure, "SOUND_TITLEAPPEAR2",
                            "SOUND_TITLEAPPEAR3", "SOUND_SIDEICONSAPPEAR", "SOUND_CAPAPPEAR"));
    EXPECT_THAT(soundFrames(figure), ElementsAre(start + 10, start + 16, start + 21));
    // Coming back from the gallery finds the intro done: no sounds, police at its end label, and
    // the buttons five units from where the intro left them (432 to 427, 50 to 55).
    run(R"(tap btnGallery
           await screen KXGallery
           back
           expect btnSetting x=427
           expect btnGallery x=55
           expect police label=end
           wait 60
           expect no sound SOUND_VINKAAPPEAR_WELCOME
           expect no sound SOUND_TITLEAPPEAR1)");
}

TEST_F(Menu, SkipLaysItOutAndLeavesTheIntroDue) {
    // A skipped intro does not count as run, so the return from the gallery plays it after all.
    run(R"(tap btnSkip
           wait 60
           expect no sound SOUND_VINKAAPPEAR_WELCOME
           expect threeMC y=130
           tap btnGallery
           await screen KXGallery
           back
           expect no touchable btnPlay
           await sound SOUND_VINKAAPPEAR_WELCOME)");
}

TEST_F(Menu, SkipAtAnyMomentLeavesEverythingInPlaceAndStrandsNoQuestion) {
    // Twelve moments, from frame 0 to 66. At each the back key falls between the press and the
    // release of btnSkip, so skip and the exit question overlap; btnSkip must be touchable at
    // each, as its point is dereferenced.
    for (int frame = 0; frame < 70; frame += 6) {
        SCOPED_TRACE(frame);
        player.restart();
        passStart();
        player.wait(frame);
        player.press(*player.touchPoint("btnSkip"));
        player.back();
        player.node("blackPatch").setInert(true);
        player.release();
        run(R"(expect sound SOUND_CLICK
               wait 80
               tap btnNo
               expect no exitpopup
               expect btnPlay scale=1 alpha=1
               expect cap y=170
               expect touchable btnSetting)");
    }
}

TEST_F(Menu, OnlyAPressElsewhereClosesTheSettings) {
    skip();
    openSettings();
    shell().links().playmoregamesURLRequest = "https://example.org/more";
    run(R"(tap s1
           tap s2
           tap btnMoreGames
           tap btnRateUs
           back
           wait 10
           expect settingOptions y=542
           expect no touchable btnSetting
           tap btnContactUs
           expect sound SOUND_CLICK
           wait 7
           expect no settingOptions
           expect touchable btnSetting)");
    // Just one link: neither btnRateUs nor the closing press on btnContactUs may open another.
    EXPECT_THAT(links(), ElementsAre("https://example.org/more"));
}

TEST_F(Menu, TheSwitchesMuteWithoutStoppingAndHoldInOtherModules) {
    skip();
    openSettings();
    run("tap s1\nexpect no sound SOUND_CLICK");
    EXPECT_EQ(volumeOf("MUSIC_WELCOME"), 0);
    run("tap s2");
    EXPECT_EQ(volumeOf("MUSIC_WELCOME"), 70);
    // A single start shows that the mute only turned the volume down and did not stop and restart
    // the music.
    EXPECT_EQ(player.framesOf("music", "MUSIC_WELCOME").size(), 1u);

    // Losing and regaining the focus must not bring the volume back.
    run("tap s1\ntap s3\ntap btnPlay\nawait sound SOUND_WELCOMETO_SELECTION\ndeactivate\nactivate");
    EXPECT_EQ(volumeOf("MUSIC_SELECTION"), 0);
    EXPECT_EQ(volumeOf("SOUND_WELCOMETO_SELECTION"), 0);
    run("back");
    skip();
    openSettings();
    // Once tapped, s1 and s3 give way to s2 and s4, so these being touchable shows that both
    // switches are still off.
    run("expect touchable s2\nexpect touchable s4");
}

TEST_F(Menu, APageClosesWithAClickByItsButtonAndSilentlyByTheBackKey) {
    for (const std::string page : {"btnCredits", "btnParents"}) {
        // Each way ends in the middle of a script line that the run below completes: the first
        // becomes "expect sound SOUND_CLICK", the second "expect no sound SOUND_CLICK".
        for (const std::string way : {"tap btnClose\nexpect", "back\nexpect no"}) {
            skip();
            openSettings();
            run("tap " + page + "\nexpect no btnPlay\n" + way + " sound SOUND_CLICK");
            run("expect screen KXWelcome\nexpect no btnClose\nexpect no music MUSIC_WELCOME");
        }
    }
}

TEST_F(Menu, TheParentsArrowFollowsDragsButNotThrows) {
    skip();
    openSettings();
    // The throw after the first drag takes mc to -760 with the arrow still showing; a drag of only
    // ten units back then hides it. The last drag shows it again before mc has reached 0.
    run(R"(tap btnParents
           drag 240 600 240 400 4
           await mc y=-760
           expect indicatorMC visible=1
           drag 240 400 240 410 4
           expect indicatorMC visible=0
           drag 240 300 240 700 4
           expect indicatorMC visible=1
           await mc y=0)");
}

TEST_F(Menu, BothRateAnswersOpenTheStoreAndLeaveTheQuestion) {
    shell().links().gameURLS.gamesurls[links::kProductKey]["GP"] = "https://example.org/vinka";
    skip();
    // Yes and no both open the store link, hence the two below, and the question stays until
    // btnClose.
    run("tap btnRateUs\ntap BtnYes\ntap BtnNo\ntap btnClose\nexpect no BtnYes");
    EXPECT_THAT(links(), testing::Contains("https://example.org/vinka").Times(2));
}

TEST_F(Menu, TheExitQuestionIsAnsweredOnlyByItsButtonsOnceItHasLanded) {
    // Ten frames after the back key the question does not answer yet. Once it does, a second back
    // key leaves it standing, and its buttons act on the press, without waiting for the release.
    run(R"(back
           wait 10
           tap btnYes
           expect no exit
           wait 3
           back
           press btnNo
           expect no exitpopup
           release
           back
           await btnYes
           press btnYes
           expect exit)");
}

}  // namespace
