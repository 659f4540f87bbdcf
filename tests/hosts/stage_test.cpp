/*
 * Drives a stage on a headless host through failures and checks what is presented, reported or
 * left empty. In the first test a frame is drawn into a list and shown through a callback that
 * throws a set number of times; each throw reaches the listener, whose repainting decides what the
 * next try shows. The others cover an error with no listener, and a renderer asked for a capture
 * it cannot make.
 */
#include <gmock/gmock.h>

#include "engine/graphics.h"
#include "engine/stage.h"
#include "hosts/headless/headless_host.h"

namespace hosts {
namespace {

using testing::ElementsAre;

// Ends what threw as the shell does: here by colouring the stage's one shape red.
struct Listener : engine::DeviceListener {
    engine::Shape* shape = nullptr;
    std::vector<std::string> heard;

    void onBackPressed() override {}
    void handleActive() override {}
    void handleDeactive() override {}
    bool allowsTurn(engine::Orientation, engine::Orientation) const override { return true; }
    void onError(std::string_view what) override {
        heard.emplace_back(what);
        shape->clear();
        shape->fillRect(engine::kStage, {1, 0, 0});
    }
};

struct AStage : testing::Test {
    HeadlessHost host{{.gpu = false}};
    engine::Stage stage{host, 1};
};

// A letter for each quad: w for white, r for red.
std::string colorsOf(const engine::DrawList& list) {
    std::string colors;
    for (const auto& command : list) {
        // Commands other than quads are passed over, so an empty string means that no quad was
        // drawn.
        if (const auto* quad = std::get_if<engine::draw::Quad>(&command))
            colors += quad->color.g == 1 ? 'w' : 'r';
    }
    return colors;
}

TEST_F(AStage, WhatCannotBePresentedIsEndedAndDrawnAgainOrNotAtAll) {
    Listener listener;
    listener.shape = &stage.root().add<engine::Shape>(stage, "shape");
    stage.setDeviceListener(&listener);
    // Indexed by the number of failures. The retry is red because onError has repainted the shape,
    // and the third try is an empty list; when that fails as well, it is heard but no fourth try
    // follows.
    const std::vector<std::string> expected[] = {{"w"}, {"w", "r"}, {"w", "r", ""}, {"w", "r", ""}};

    for (const int failures : {0, 1, 2, 3}) {
        // The round before may have left the shape red.
        listener.shape->clear();
        listener.shape->fillRect(engine::kStage, {1, 1, 1});
        listener.heard.clear();
        std::vector<std::string> presented;
        engine::DrawList list;
        stage.draw(list);
        stage.show(list, [&](const engine::DrawList& shown) {
            presented.push_back(colorsOf(shown));
            // The list is noted before the throw, so failed tries count: with two failures, calls
            // one and two throw and the third returns.
            if (static_cast<int>(presented.size()) <= failures) throw std::bad_alloc();
        });
        EXPECT_EQ(presented, expected[failures]) << failures;
        EXPECT_EQ(listener.heard.size(), failures) << failures;
    }
    EXPECT_FALSE(host.failed());
}

TEST_F(AStage, WithNoListenerAnErrorIsReportedAndTheHostFailsInWordsForAParent) {
    stage.shield([] { throw std::out_of_range("vector::_M_range_check: __n (which is 7)"); });
    EXPECT_THAT(host.errors, ElementsAre("vector::_M_range_check: __n (which is 7)",
                                         "Cannot load the specified file."));
    EXPECT_TRUE(host.failed());
}

TEST(ACapture, ThatTheDeviceCannotMakeIsEmpty) {
    HeadlessHost host;
    engine::Renderer& renderer = host.renderer();
    const engine::DrawList list{engine::draw::Quad{{}, {1, 0, 0}}};
    EXPECT_EQ(renderer.capture(list, engine::kStage, 48, 80).pixels.size(), 4u * 48 * 80);
    // Far wider than any texture.
    EXPECT_TRUE(renderer.capture(list, engine::kStage, 1 << 20, 1).pixels.empty());
    // Repeats the first capture, to show that the failed one has not spoilt the renderer.
    EXPECT_EQ(renderer.capture(list, engine::kStage, 48, 80).pixels.size(), 4u * 48 * 80);
}

}  // namespace
}  // namespace hosts
