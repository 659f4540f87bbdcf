/*
 * Checks how gestures move a puppet's joints over time: easing in and out, loops, handing over and
 * layering. The fixture writes a puppet with an arm and eyes plus three gestures, and arm() bakes
 * a clip C from it and returns the arm's angles by frame. Gesture angles add to the arm's resting
 * 20 degrees, so lift with 100 holds at 120.
 */
#include "bakery.h"

namespace baker {
namespace {

using engine::Property;
using testing::ElementsAre;

class Gestures : public Bakery {
protected:
    // Joints are named by layer id. Scales multiply where angles add, so cheer takes the arm from
    // 2 to 2 * 1.5 = 3; through also it brings in happy and lift.
    Gestures() {
        write("cast/puppet.yaml", R"(
Puppet: {layers: [{id: arm, rot: 20, scale: 2}, {id: eyes, show: eyes.open}]}
gestures:
  happy: {eyes: {show: .happy}}
  lift: {arm: {rot: 100}}
  cheer: {also: [happy, lift], arm: {scale: 1.5}})");
    }

    // The arm's angle; frame 1 is at index 1.
    std::vector<float> arm(const std::string& keys) {
        bakeClips("C: {like: Puppet, " + keys + "}");
        // A copy, so the angles outlive the next bake. With the filler in front and the sample
        // after the last frame, a clip of 10 frames gives 12 entries.
        std::vector<float> angles = track(layer("C"), Property::rotation).values;
        angles.insert(angles.begin(), 0);
        return angles;
    }
};

TEST_F(Gestures, ComeInWithAnOvershootAndGoOutToRest) {
    const std::vector<float> angle = arm("frames: 20, act: cheer");
    // The arm rests through frame 2, shoots past 120 at frame 6, holds from 7 to 16 and is halfway
    // back, at 70, by frame 18. The eyes cannot blend, so they switch at frame 1.
    EXPECT_THAT((std::vector{angle[1], angle[2], angle[7], angle[16], angle[20]}),
                near({20, 20, 120, 120, 20}));
    EXPECT_GT(angle[6], 121);
    EXPECT_LT(angle[6], 130);
    EXPECT_NEAR(angle[18], 70, 0.01);
    EXPECT_EQ(track(layer("C"), Property::scaleY).at(10, 0), 3);
    EXPECT_EQ(shown(layer("C", 1)), "1:eyes.happy");
}

TEST_F(Gestures, LoopHoldsEitherEnd) {
    for (const auto& [loop, first, last] : {std::tuple{"in", 120, 20}, {"out", 20, 120}}) {
        const std::vector<float> angle = arm("frames: 20, act: lift, loop: " + std::string(loop));
        EXPECT_THAT((std::vector{angle[1], angle[20]}), near({1.f * first, 1.f * last})) << loop;
    }
}

TEST_F(Gestures, PeriodsAreStretchedToCloseTheLoop) {
    // Motion runs from frame 2 to the last frame, 8 frames here, so a period of 3.6 is stretched
    // to 4 to fit twice.
    EXPECT_THAT(arm("frames: 10, loop: true, act: {arm: {swing: {rot: [10, 3.6]}}}"),
                near({0, 20, 20, 30, 20, 10, 20, 30, 20, 10, 20, 20}));
    // Six frames hold two periods of 3 rather than 3.4, at 120 degrees a frame. The turn restarts
    // at frame 5, and the second runs on to 20 + 360 before the loop cuts back at 9.
    EXPECT_THAT(arm("frames: 8, loop: true, act: {period: 3.4, arm: {ease: linear, rot: {0%: 0, "
                    "100%: 360}}}"),
                near({0, 20, 20, 140, 260, 20, 140, 260, 380, 20}));
    EXPECT_THAT(track(layer("C"), Property::rotation).cuts, ElementsAre(5, 9));
}

TEST_F(Gestures, OneHandsOverToTheNextWithoutPassingThroughRest) {
    // The ranges may share frame 15 or merely touch; either way the arm must stay at 120.
    for (const std::string second : {"15-", "16-"}) {
        const std::vector<float> angle =
            arm("frames: 40, act: {2-15: lift, " + second + ": cheer}");
        for (int frame = 7; frame <= 36; ++frame) EXPECT_NEAR(angle[frame], 120, 0.01) << frame;
    }
    // happy does not use the arm, so here it does return to rest, while the eyes change at 15 and
    // again on the frame after 30.
    const std::vector<float> angle = arm("frames: 40, act: {2-15: lift, 15-30: happy}");
    EXPECT_TRUE(angle[15] == 120 && angle[17] > 20 && angle[17] < 120 && angle[20] == 20);
    EXPECT_EQ(shown(layer("C", 1)), "1:eyes.open 15:eyes.happy 31:eyes.open");
}

TEST_F(Gestures, TheLaterHoldsAndGivesBackWhatItCovered) {
    bakeClips(R"(
gestures: {lift: {arm: {rot: 50}}}
Base: {like: Puppet, frames: 40, act: lift}
C: {like: Base, act: {10-20: {snap: true, arm: {rot: -20}}}})");
    // The module's own lift of 50 replaces the shared one, giving 70. The later gesture takes the
    // arm over instead of adding to it, 20 - 20 = 0, and with snap there is no blending at 10 or
    // 21.
    const engine::Track& angle = track(layer("C"), Property::rotation);
    EXPECT_THAT((std::vector{angle.at(9, 0), angle.at(10, 0), angle.at(20, 0), angle.at(21, 0)}),
                near({70, 0, 0, 70}));
}

}  // namespace
}  // namespace baker
