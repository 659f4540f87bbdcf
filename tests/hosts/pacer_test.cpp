/*
 * Feeds Pacer made-up clock readings in seconds and checks the game steps that each makes due and
 * the sound lead it asks for, through steady frames, a stall and a pause.
 */
#include "hosts/pacing/pacer.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

TEST(Pacer, KeepsSixtyStepsASecondOnAnyScreenAndIgnoresJitter) {
    for (int rate : {24, 50, 60, 75, 120, 144}) {
        Pacer pacer;
        int steps = pacer.stepsDue(0);
        for (int frame = 1; frame <= 10 * rate; ++frame) {
            // Odd frames come 2 ms late, so at 60 a second the gaps swing between about 18.7 and
            // 14.7 ms, yet each must give exactly one step.
            const double jitter = frame % 2 * 0.002;
            const int due = pacer.stepsDue(double(frame) / rate + jitter);
            ASSERT_TRUE(rate != 60 || due == 1) << frame;
            steps += due;
        }
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(Pacer, AStallIsNotMadeUpAndLengthensTheSoundQueueOnlyForAWhile) {
    Pacer pacer;
    pacer.stepsDue(0);
    const double usual = pacer.soundLead(0);
    EXPECT_GT(pacer.soundLead(960 * 1600), usual + 0.1);

    // At sixty steps a second the stall would be worth 6000.
    EXPECT_EQ(pacer.stepsDue(100), 15);
    EXPECT_GT(pacer.soundLead(0), 0.25);
    for (int frame = 1; frame <= 120; ++frame) pacer.stepsDue(100 + frame / 60.0);
    EXPECT_EQ(pacer.soundLead(0), usual);
}

TEST(Pacer, AfterAPauseTheGameGoesOnFromWhereItStood) {
    Pacer pacer;
    pacer.stepsDue(0);
    pacer.stepsDue(1 / 60.0);
    pacer.pause();
    EXPECT_EQ(pacer.stepsDue(30), 0);
    EXPECT_EQ(pacer.stepsDue(30 + 1 / 60.0), 1);
}

}  // namespace
}  // namespace hosts
