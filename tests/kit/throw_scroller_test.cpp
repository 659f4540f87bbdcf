/*
 * Drives a ThrowScroller with a simulated pointer and counted frames. The fixture attaches the
 * row, and drag() leaves the pointer down until release(). The tests then check where the row
 * stands and whether canClk() lets the gesture pick something.
 */
#include "kit/throw_scroller.h"

#include "bench.h"

namespace kit {
namespace {

struct Scrolling : Bench {
    Node& row = addBox(stage.root(), "row", {0, 0, 1480, 100});
    ThrowScroller scroller{{}};

    Scrolling() { scroller.scroll(row); }

    // Presses at the first place and moves through the others, a frame apart.
    void drag(std::vector<float> places) {
        stage.pointer().press(0, {places.front(), 50});
        for (size_t i = 1; i < places.size(); ++i) {
            frames(1);
            stage.pointer().move(0, {places[i], 50});
        }
    }
    void release() { stage.pointer().release(0, stage.pointer().position()); }
};

TEST_F(Scrolling, ATapIsJudgedByWhereTheRowStoodBeforeTheLastMove) {
    // Travel before the last move decides: 5 still picks and 6 does not, while 400 to 100 in a
    // single move picks because nothing preceded it.
    const std::pair<std::vector<float>, bool> gestures[] = {{{400, 395, 380}, true},
                                                            {{400, 394, 393}, false},
                                                            {{400, 100}, true},
                                                            {{400, 300, 399, 400}, true}};
    for (const auto& [places, picks] : gestures) {
        row.x = -100;
        drag(places);
        release();
        EXPECT_EQ(scroller.canClk(), picks) << places[1];
        frames(200);
        EXPECT_TRUE(scroller.canClk());
    }
}

TEST_F(Scrolling, ATapOnAGlidingRowOnlyStopsIt) {
    drag({400, 360, 320, 280});
    release();
    frames(5);
    const float stoppedAt = row.x;
    EXPECT_LT(stoppedAt, -200);
    tap({200, 50});
    EXPECT_FALSE(scroller.canClk());
    // The refusal lasts only until the next frame, and the row must not have glided on by then.
    frames(1);
    EXPECT_TRUE(scroller.canClk());
    EXPECT_EQ(row.x, stoppedAt);
}

TEST_F(Scrolling, BeyondAnEndItFollowsAtHalfAndComesBackEvenIfNoTimeHasPassed) {
    row.x = -1000;
    // With one place, drag() only presses. The move of 100 past the end then shifts the row by 50,
    // with no frame in between.
    drag({400});
    stage.pointer().move(0, {300, 50});
    EXPECT_EQ(row.x, -1050);
    release();
    frames(20);
    EXPECT_EQ(row.x, -1000);
}

}  // namespace
}  // namespace kit
