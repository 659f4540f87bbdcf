#include "bench.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Clips : Bench {
    Clips() {
        pack.clips.push_back({.name = "Inner", .frames = 4});
        pack.clips.push_back({
            .name = "Outer",
            .frames = 10,
            .labels = {{"start", 2}, {"late", 6}},
            .stops = {1},
            .layers =
                {
                    {.name = "back", .from = 4, .to = 10},
                    {
                        .name = "kid",
                        .from = 1,
                        .to = 7,
                        .tracks =
                            {{Property::x, {0, 30, 60, 90, 500, 500, 500, 500, 500, 500, 0}, {5}}},
                        .showings = {{.kind = Showing::Kind::clip, .index = 0}},
                    },
                },
        });
    }
};

TEST_F(Clips, ReachesFrameNAfterNMinusTwoFramesAndLoopsInSix) {
    Clip clip(assets, "Outer");
    std::vector<int64_t> times;
    clip.at(8, [&] {
        times.push_back(stage.frames());
        clip.gotoAndPlay("start");
    });
    clip.gotoAndPlay(2);
    frames(18);
    EXPECT_THAT(times, ElementsAre(6, 12, 18));
}

TEST_F(Clips, AdvanceThenHandlersThenActionsUnlessTheClipHasJumped) {
    Clip clip(assets, "Outer");
    clip.at(3, note("action 3"));
    clip.at(4, note("action 4"));
    clip.at(9, note("action 9"));
    clip.onFrame([&] {
        log.push_back("handler " + std::to_string(clip.currentFrame()));
        if (clip.currentFrame() == 4) clip.gotoAndStop(9);
    });
    clip.gotoAndPlay(2);
    frames(2);
    EXPECT_THAT(log, ElementsAre("handler 3", "action 3", "handler 4", "action 9"));
}

TEST_F(Clips, OnlyARestartRunsTheFrameAlreadyShownAndAWrapStopsOnFrameOne) {
    Clip clip(assets, "Outer");
    clip.at(2, note("two"));
    clip.gotoAndStop(2);
    clip.gotoAndPlay(2);
    EXPECT_EQ(log.size(), 1u);
    clip.restart(2);
    EXPECT_EQ(log.size(), 2u);
    frames(20);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(Clips, ChildrenKeepTheirIdentityAndOrderWhileOnTheTimeline) {
    Clip clip(assets, "Outer");
    const Ref<Node> kid = clip.child("kid");
    clip.gotoAndStop(7);
    EXPECT_EQ(clip.currentLabel(), "late");
    EXPECT_EQ(clip.find("kid"), kid.get());
    EXPECT_LT(clip.child("back").index(), kid->index());

    clip.gotoAndStop(8);
    EXPECT_FALSE(kid);
    clip.gotoAndStop(1);
    EXPECT_TRUE(clip.find("kid"));
    EXPECT_FALSE(clip.find("back"));
    EXPECT_THROW(clip.gotoAndStop("misspelt"), std::logic_error);
}

TEST_F(Clips, AWatcherHearsOnlyTheClipsInsideIt) {
    Clip clip(assets, "Outer");
    clip.at("Inner", 3, note("inner"));
    frames(4);
    EXPECT_EQ(log.size(), 1u);
    const auto taken = clip.child("kid").detach();
    frames(8);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Clips, DrawingInterpolatesBetweenFramesButNotIntoACut) {
    const Picture dot{.bounds = {0, 0, 5, 5}};
    Clip clip(assets, "Outer");
    clip.child("kid").picture = &dot;
    const auto drawnX = [&] { return std::get<draw::Sprite>(clip.drawing().at(0)).matrix.tx; };
    clip.gotoAndPlay(2);
    steps(1);
    EXPECT_FLOAT_EQ(drawnX(), 40);
    EXPECT_EQ(clip.child("kid").x, 30);
    steps(7);
    EXPECT_FLOAT_EQ(drawnX(), 90);
}

TEST_F(Clips, AHandlerMayRemoveItsOwnScreenAndAllOfItEnds) {
    Clip& screen = stage.root().add<Clip>(assets, "Outer");
    screen.gotoAndPlay(2);
    screen.at(3, note("action"));
    screen.tween({.x = 9}, 0.1f).then(note("tween"));
    screen.after(0.1f, note("timer"));
    screen.onFrame([&] {
        screen.remove();
        log.push_back(screen.child("kid").name);
    });
    screen.onFrame(note("second handler"));
    frames(10);
    EXPECT_THAT(log, ElementsAre("kid"));
}

TEST_F(Clips, APackSurvivesTheRoundTripAndNoDamage) {
    const Bytes bytes = pack.encode();
    ASSERT_TRUE(Pack::decode(bytes));
    EXPECT_EQ(Pack::decode(bytes)->encode(), bytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
        Bytes flipped = bytes;
        flipped[i] ^= 1 << i % 8;
        EXPECT_FALSE(Pack::decode(flipped)) << i;
        EXPECT_FALSE(Pack::decode(std::span(bytes).first(i))) << i;
    }
}

}  // namespace
}  // namespace engine
