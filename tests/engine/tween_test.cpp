/*
 * Checks the easing curves at their midpoint, then runs tweens and throws on two nodes by whole
 * steps. Callbacks write to a log, so its order tells which tweens completed and when, and the
 * nodes' positions tell where they were left. A second is 60 steps, which the exact counts rely
 * on.
 */
#include "bench.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Tweening : Bench {
    Node a{stage}, b{stage};
};

TEST(Easing, EveryFamilyHasItsShape) {
    const std::pair<const char*, float> halfway[] = {
        {"linear", 0.5f},          {"quadOut", 0.75f},       {"cubicOut", 0.875f},
        {"strongOut", 0.96875f},   {"cubicIn", 0.125f},      {"backOut", 1.0877f},
        {"elasticOut", 1.015625f}, {"bounceOut", 0.765625f}, {"sineInOut", 0.5f},
    };
    // An easing may pass 1 on its way, as backOut does. A name that is not known would give
    // nothing to dereference here.
    for (const auto& [name, share] : halfway)
        EXPECT_NEAR(eased(*easeNamed(name), 0.5f), share, 1e-4) << name;
}

TEST_F(Tweening, ANewTweenTakesOverOnlyTheSameProperty) {
    a.tween({.x = 100, .y = 100}, 1).then(note("both"));
    b.tween({.x = 100}, 1).then(note("replaced"));
    steps(59);
    // The first tween of a loses x but keeps y, so it still completes at step 60. That of b has
    // nothing left and never reports. The new ones take 30 steps, so they end at step 89, the
    // single step after the 29.
    a.tween({.x = -5}, 0.5f).then(note("a"));
    b.tween({.x = -5}, 0.5f).then(note("b"));
    steps(29);
    EXPECT_THAT(log, ElementsAre("both"));
    steps(1);
    EXPECT_THAT(log, ElementsAre("both", "a", "b"));
    EXPECT_EQ(a.position(), (Point{-5, 100}));
}

TEST_F(Tweening, DroppedTweensStayAndFinishedOnesCompleteWithoutTheirSuccessors) {
    a.tween({.x = 60}, 1, Ease::linear).then(note("dropped"));
    b.tween({.x = 60}, 1).delayed(2).then([&] { b.tween({.y = 9}, 1); });
    steps(10);
    a.dropTweens();
    // Finishing skips b's delay and puts it at its end, but the tween that its callback starts is
    // left to run: y is still 0 here and 9 after the 90 steps. Dropped after 10 of 60 steps, a
    // stays at 10.
    stage.tweens().finish();
    EXPECT_EQ(b.position(), (Point{60, 0}));
    steps(90);
    EXPECT_FLOAT_EQ(a.x, 10);
    EXPECT_EQ(b.y, 9);
    EXPECT_TRUE(log.empty());
}

TEST_F(Tweening, AThrowStartsAtItsVelocityAndAlwaysRestsWithinItsLimits) {
    a.glide(Property::x, {.velocity = -600, .min = -1000});
    steps(1);
    EXPECT_NEAR(a.x, -10, 0.3);

    const struct {
        float from, velocity, rest;
    } cases[] = {{-100, 0, -100}, {-100, -600, -340}, {-100, -9000, -1000}, {-100, 900, 0},
                 {40, 0, 0},      {40, 500, 0},       {0, 500, 0}};
    for (const auto& c : cases) {
        log.clear();
        b.x = c.from;
        b.glide(Property::x, {.velocity = c.velocity, .min = -1000}).then(note("rests"));
        EXPECT_TRUE(log.empty()) << "it must not complete before the click";
        steps(600);
        EXPECT_FLOAT_EQ(b.x, c.rest);
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(Tweening, AThrowIsOverOnceTheRestOfItsWayIsUnderHalfAUnit) {
    a.glide(Property::x, {.velocity = -600, .min = -1000}).then(note("rests"));
    int steps = 0;
    float before = 0;
    for (; log.empty() && steps < 200; ++steps) {
        before = a.x;
        stage.step();
    }
    EXPECT_EQ(a.x, -240);
    // The last step covers all that was left. Had that been under half a unit, the throw would
    // have ended a step earlier.
    EXPECT_GE(std::abs(before - a.x), 0.5f);
    EXPECT_LT(steps, 100) << "not the whole 120 steps of its easing";
}

}  // namespace
}  // namespace engine
