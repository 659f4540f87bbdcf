/*
 * These tests put the chase on the stage with a chosen thief or a chosen thing in her hand, start
 * it with createPoliceOutsideScreen, and check the clips and sounds that follow.
 */
#include "police.h"

namespace {

using Chase = Police;

TEST_F(Chase, EveryAccompliceStartsTheCatchAndNoneIsTheChosenThief) {
    std::set<std::string> accomplices;
    having(1);
    for (int round = 0; round < 24; ++round) {
        // Over 24 rounds each thief from 1 to 6 is chosen four times. The choice is set before the
        // chase is started, which depends on it.
        const int thief = root().selectedThief = round % 6 + 1;
        root().createPoliceOutsideScreen();
        mark();
        run("await sound SOUND_CAUGHTYOU_POLICE\nexpect thief1 visible=0\nwait 20");
        run("expect vinkaMC.lhsMC label=fr_lhs" + std::to_string(thief));

        // Four characters keep btn and its digit, enough to compare with the chosen thief.
        const std::string accomplice(player.clip("thief2.thief").currentLabel().substr(0, 4));
        EXPECT_NE(accomplice, "btn" + std::to_string(thief));
        accomplices.insert(accomplice);
        EXPECT_THAT(framesOf("SOUND_VINKAAPPEAR_POLICE"), ElementsAre(100));
        EXPECT_THAT(framesOf("SOUND_THIEFSCARED_POLICE"), SizeIs(1));
        EXPECT_THAT(framesOf("SOUND_STOLEN_PO"), testing::Each(1));
    }
    EXPECT_THAT(accomplices, ElementsAre("btn1", "btn3", "btn4", "btn5", "btn6"));
}

TEST_F(Chase, SheSearchesOnlyWithWhatSheHolds) {
    for (const std::string_view held : {"fr_rhs1", "fr_rhs4", "fr_rhs5"}) {
        having(2, plain(held)).createPoliceOutsideScreen();
        run("await iconP\nwait 1000\nexpect hand1 frame=2\nexpect sound SOUND_TAKETOPS_POLICE");
        // Each line is heard with exactly one thing in hand: for fr_rhs1 both sides are true, so
        // neither sound may have played.
        EXPECT_EQ(framesOf("SOUND_WHEREAREYOUTHIEF_POLICE").empty(), held != "fr_rhs4");
        EXPECT_EQ(framesOf("SOUND_WHEREAREYOU_POLICE").empty(), held != "fr_rhs5");
        EXPECT_FALSE(isHeard("SOUND_LAUGH_POLICE"));
    }
}

}  // namespace
