/*
 * Plays the jail station by taps and checks its labels, frames and sounds. The fixture marks the
 * frame, builds the station with thief 4 in the first cell and another at the desk, and lets 11
 * frames pass. waitTill and framesOf therefore count from the building until a test calls mark
 * again.
 */
#include "police.h"

namespace {

struct Station : Police {
    explicit Station(const play::Options& options = {}) : Police(options) {
        having(4).createJailScreen();
        run("wait 11");
    }

    std::string labelOf(const std::string& figure) {
        return std::string(player.clip(figure).currentLabel());
    }
    void jailDeskThief() { run("tap thiefMC\ntap 180 250"); }
    // Runs until that many frames after the station was built.
    void waitTill(int frame) { player.wait(start + frame - player.frame()); }
};

TEST_F(Station, AllSixEndInTheCellsAndOneCanComeBackToTheEmptyDesk) {
    // Thief 4 is in the first cell from the start, so five trips from the desk fill the other
    // five.
    for (int thief = 0; thief < 5; ++thief) jailDeskThief();
    // A set sorts the labels, so the order in which the thieves came does not matter, and a thief
    // jailed twice would leave fewer than six.
    std::set<std::string> jailed;
    for (int cell = 1; cell <= 6; ++cell) jailed.insert(labelOf("thief" + std::to_string(cell)));
    EXPECT_THAT(jailed,
                ElementsAre("fr_lhs1", "fr_lhs2", "fr_lhs3", "fr_lhs4", "fr_lhs5", "fr_lhs6"));
    // With nobody at the desk, taps on it and on the handcuffs leave hand1 on frame 1. Taking a
    // thief out of a cell moves it to frame 5, and a tap on the desk then sets him down there.
    run(R"(expect thiefMC label=blank
           tap thiefMC
           tap handcuffs
           expect hand1 frame=1
           tap thief1
           expect hand1 frame=5
           tap thiefMC
           expect thiefMC label=fr_lhs4
           expect thief1 label=blank)");
    // The other cells are full, so he can only go back to the first.
    jailDeskThief();
    run("expect thief1 label=fr_lhs4\nexpect thiefMC label=blank");
}

TEST_F(Station, HandcuffsStayOnAThiefWhoLosesHisPlaceAtTheDesk) {
    // A cuffed thief's label is his plain one with an H, as fr_lhs2H for fr_lhs2. It is read from
    // the desk because the test does not choose who stands there.
    const std::string cuffed = labelOf("thiefMC") + "H";
    run(R"(tap handcuffs
           tap 180 250
           expect table2 frame=2
           tap thiefMC
           expect table2 frame=1
           tap handcuffs
           expect table2 frame=1)");
    EXPECT_EQ(labelOf("thiefMC"), cuffed);

    // Bringing thief 4 to a desk that is taken sends the cuffed thief away, and he must come round
    // again with his cuffs on.
    run("tap thief1\ntap thiefMC\nexpect thiefMC label=fr_lhs4");
    std::vector<std::string> jailed;
    // All cells are empty now, so six trips bring every thief past the desk. The cuffed one may
    // come on any of them, hence Contains below.
    for (int cell = 1; cell <= 6; ++cell) {
        jailDeskThief();
        jailed.push_back(labelOf("thief" + std::to_string(cell)));
    }
    EXPECT_THAT(jailed, testing::Contains(cuffed));
}

TEST_F(Station, ACarriedThiefScreamsNowAndThenAndNoButtonWorks) {
    mark();
    // The screams are 300 frames apart, so a wait of 306 takes in the second, on frame 304.
    run(R"(tap thief1
           tap btnHome
           tap btnNext
           tap hitDressColection
           tap hitBell
           wait 306
           expect no sound SOUND_BELL_POLICE)");
    EXPECT_THAT(framesOf("SOUND_CLICK"), IsEmpty());
    EXPECT_THAT(framesOf("SOUND_SCREAM4_POLICE"), ElementsAre(4, 304));
    run("tap 180 250\nexpect DthiefMC x=-300");
    EXPECT_FALSE(isHeard("SOUND_SCREAM4_POLICE"));
}

TEST_F(Station, EachActionLastsItsFramesAndLeavesTheDeskTidy) {
    const std::pair<std::string, int> actions[] = {
        {"hitPhone", 40}, {"hitGlass", 14}, {"hitBell", 28}, {"babyHit", 60}};
    for (const auto& [area, frames] : actions) {
        SCOPED_TRACE(area);
        // Starting as a knocking ends leaves room for the longest action, 60 frames: left alone,
        // her first knocking ends on frame 149 and the next knock comes on 233.
        run("await clip DeskKnocking\nawait clip DeskNormal\ntap " + area);
        // Marked after the tap, so that frames spent on the tap itself are not counted.
        mark();
        run("await clip DeskNormal");
        EXPECT_EQ(player.frame() - start, frames);
        run("expect phone frame=1\nexpect glass frame=1\nexpect bellMC visible=1\nexpect "
            "touchable " +
            area);
        EXPECT_FALSE(isHeard("SOUND_DRINK_POLICE") || isHeard("SOUND_WRITING_POLICE"));
    }
}

TEST_F(Station, LeftAloneSheKnocksAndHintsAtTheThief) {
    waitTill(99);
    run("expect bubbleV frame=1\nwait 1\nexpect bubbleV frame=2\nexpect hint label=fr_thief");
    waitTill(240);
    // Four knocks come 6 frames apart from frame 84. The next round starts 149 frames later, on
    // 233, and only two of its knocks fit in before 240.
    EXPECT_THAT(framesOf("SOUND_KNOCKKNOCK_POLICE"), ElementsAre(84, 90, 96, 102, 233, 239));
    EXPECT_THAT(framesOf("SOUND_EXPLORETHEPS_JAIL"), ElementsAre(106));
    run("tap thiefMC\nexpect bubbleV frame=1");
}

TEST_F(Station, HerKnockingDoesNotPutTheLaterHintsOff) {
    // The wait starts when her first knocking ends, on frame 149, and again when an action does.
    waitTill(110);
    // The first hint opened on frame 100, and picking up the thief closes it.
    jailDeskThief();
    // 149 + 150 = 299, so 298 is the last frame with the bubble shut.
    waitTill(298);
    run("expect bubbleV frame=1\nwait 1\nexpect bubbleV frame=2");
    run("tap hitGlass\nawait clip DeskNormal\nwait 149\nexpect bubbleV frame=1");
    run("wait 1\nexpect bubbleV frame=2");
}

TEST_F(Station, WithTheDeskEmptyThePhoneRingsUntilSheAnswers) {
    // One hint in five is the telephone.
    for (int thief = 0; thief < 5; ++thief) jailDeskThief();
    // The phone rings until it is answered, so listening once in 300 frames cannot miss it. If
    // each wait brings one independent hint, 40 waits without the phone have a chance of 0.8^40,
    // about 1 in 7500.
    for (int hint = 0; hint < 40 && !isHeard("SOUND_PHONERING_POLICE"); ++hint) player.wait(300);
    run("wait 300\nexpect phone frame=2\nexpect bubbleV frame=1");
    EXPECT_TRUE(isHeard("SOUND_PHONERING_POLICE"));
    run("tap hitPhone\nexpect phone frame=3");
    EXPECT_FALSE(isHeard("SOUND_PHONERING_POLICE"));
}

TEST_F(Station, TheDoorsSwallowTapsAndLeadToAFreshDressUp) {
    run(R"(tap hitDressColection
           expect no touchable btnNext
           expect no touchable thiefMC
           await screen KXPoliceProffession
           expect topMC label=default hue=0)");
    // Music that the new dress-up started again would show a frame above 0.
    EXPECT_THAT(framesOf("MUSIC_INGAME1", "music"), testing::Each(0));
    mark();
    player.wait(300);
    EXPECT_THAT(framesOf("SOUND_EXPLORETHEPS_JAIL"), IsEmpty());
}

TEST_F(Station, NextEndsAllElseAndSixLaughsLaterThePanelComes) {
    run("tap babyHit");
    mark();
    // Next comes while the babyHit action still runs and must end it. The taps on home and the
    // bell come too late to count, and the 200 frames would be enough for her to knock if she
    // still could.
    run("tap btnNext\ntap btnHome\ntap hitBell\nawait btnNextLevelup\nwait 200\nback\nexpect "
        "levelUp");
    EXPECT_THAT(framesOf("SOUND_LEVELUP"), ElementsAre(31));
    EXPECT_THAT(framesOf("SOUND_KNOCKKNOCK_POLICE"), IsEmpty());
    EXPECT_THAT(framesOf("SOUND_BELL_POLICE"), IsEmpty());
    EXPECT_FALSE(isHeard("SOUND_LAUGH_POLICE") || isHeard("SOUND_WRITING_POLICE"));
}

struct StationCamera : Station {
    StationCamera() : Station({.gpu = true}) {}
};

TEST_F(StationCamera, ThePhotoIsInTheGalleryAndInTheFile) {
    run("await btnCamera\ntap btnCamera\ntap hitBell\nawait sound SOUND_BELL_POLICE\nwait 20");
    run("open Gallery\nawait screen KXGallery");
    const auto& photo = static_cast<engine::Bitmap&>(player.node("pic1MC_police.photo")).image();
    const auto file = engine::decodePng(player.host().readFile("imggg.png").value());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->width, 480);
    EXPECT_EQ(file->height, 800);
    EXPECT_TRUE(file->pixels == photo.pixels);
    // Two blank pictures would also be equal, so the photo must hold many different byte values.
    EXPECT_GT(std::set<uint8_t>(photo.pixels.begin(), photo.pixels.end()).size(), 100u);
}

}  // namespace
