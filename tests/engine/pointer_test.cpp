/*
 * Sends presses, moves and releases by numbered fingers into a stage of three nested boxes and
 * compares what the handlers log. The handlers sit on the outermost box alone, so an entry such as
 * "press card" shows both that the event reached it from a box inside and which box was hit. Other
 * tests ask the stage directly what lies at a point.
 */
#include "bench.h"
#include "engine/graphics.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The members are made in this order because each box is added to the one before it. At {10, 10}
// all three overlap, at {50, 50} the card and the screen, and past 100 the screen is alone.
struct Input : Bench {
    Node& screen = addBox(stage.root(), "screen", kStage);
    Node& card = addBox(screen, "card", {0, 0, 100, 100});
    Node& badge = addBox(card, "badge", {0, 0, 20, 20});
    Pointer& pointer = stage.pointer();

    Input() {
        const auto record = [this](std::string kind) {
            return [this, kind](const PointerEvent& e) { log.push_back(kind + " " + e.name()); };
        };
        screen.onPress(record("press"));
        screen.onMove(record("move"));
        screen.onRelease(record("release"));
        screen.onClick(record("click"));
    }

    std::string targetAt(Point point) { return stage.root().targetAt(point)->name; }
};

// The first finger strays by 2 units each way, which logs no move, and so still clicks. The second
// goes 150 units and leaves the card: from then on even a step of one unit is a move, and the
// release on the screen makes no click.
TEST_F(Input, AClickNeedsPressAndReleaseOnOneThingAndAWobbleIsNoMove) {
    pointer.press(1, {50, 50});
    pointer.move(1, {52, 52});
    pointer.release(1, {52, 52});
    pointer.press(1, {50, 50});
    pointer.move(1, {200, 50});
    pointer.move(1, {201, 50});
    pointer.release(1, {201, 50});
    EXPECT_THAT(log, ElementsAre("press card", "release card", "click card", "press card",
                                 "move screen", "move screen", "release screen"));
}

// The second press releases the first finger's card without a click. The first finger stays
// ignored even after the second is lifted, until it presses anew.
TEST_F(Input, ANewFingerTakesOverAndTheRestingOneIsIgnored) {
    pointer.press(1, {50, 50});
    pointer.press(2, {10, 10});
    pointer.move(1, {300, 300});
    pointer.release(2, {10, 10});
    pointer.move(1, {310, 300});
    pointer.release(1, {310, 300});
    EXPECT_THAT(log, ElementsAre("press card", "release card", "press badge", "release badge",
                                 "click badge"));
}

TEST_F(Input, TheTwoSwitchesAreSeparate) {
    const struct {
        bool itself, children;
        const char *onBadge, *onCard;
    } cases[] = {
        {true, true, "badge", "card"},
        {true, false, "card", "card"},
        {false, true, "badge", "screen"},
        {false, false, "screen", "screen"},
    };
    for (const auto& c : cases) {
        card.takesInput = c.itself;
        card.childrenTakeInput = c.children;
        EXPECT_EQ(targetAt({10, 10}), c.onBadge);
        EXPECT_EQ(targetAt({50, 50}), c.onCard);
    }
}

TEST_F(Input, ShapesMasksAndCropsDecideWhatIsHit) {
    auto& ball = screen.add<Shape>(stage, "ball");
    ball.fillCircle({}, 50, {});
    ball.moveTo({300, 300});
    EXPECT_EQ(targetAt({330, 331}), "ball");
    // {345, 345} is about 64 units from the centre, outside the radius of 50 but inside the box
    // around the circle, which reaches 350.
    EXPECT_EQ(targetAt({345, 345}), "screen");
    EXPECT_TRUE(ball.hitsBox({345, 345}));

    card.crop = {0, 0, 60, 100};
    // The crop ends at x = 60 and the mask at y = 60, so each of the two misses below is due to
    // one of them. The mask itself is never the target.
    addBox(card, "", {0, 0, 100, 60}).isMask = true;
    EXPECT_EQ(targetAt({50, 50}), "card");
    EXPECT_EQ(targetAt({70, 50}), "screen");
    EXPECT_EQ(targetAt({50, 70}), "screen");
}

TEST_F(Input, DragsAttachmentsAndAHiddenCursorEndWithTheirOwner) {
    pointer.press(1, {50, 50});
    pointer.follow(card, note("dragged"), note("let go"));
    pointer.attach(badge);
    pointer.hideCursor(badge);
    pointer.move(1, {70, 80});
    EXPECT_EQ(badge.position(), (Point{70, 80}));
    EXPECT_EQ(log.back(), "dragged");

    // The badge goes with the card that holds it. The log is cleared after a step, so whatever the
    // removal logs is not compared, and a drag still alive would show up in the moves below.
    card.remove();
    steps(1);
    log.clear();
    pointer.move(1, {90, 80});
    pointer.release(1, {90, 80});
    EXPECT_THAT(log, ElementsAre("move screen", "release screen"));
    EXPECT_EQ(stage.cursor(), Cursor::arrow);
}

}  // namespace
}  // namespace engine
