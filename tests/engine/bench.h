/*
 * Gives engine tests a stage that moves only when told to, and a log where callbacks leave their
 * names in the order they ran.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/clip.h"
#include "engine/stage.h"
#include "hosts/headless/headless_host.h"

// An empty stage, and a pack for a test to fill before it makes its first clip.
struct Bench : testing::Test {
    // Declared in order of need: the stage takes the host, and the assets take both stage and
    // pack.
    hosts::HeadlessHost host{{.gpu = false}};
    engine::Pack pack;
    engine::Stage stage{host, 1};
    engine::Assets assets{stage, pack};
    std::vector<std::string> log;

    void steps(int count) {
        while (count-- > 0) stage.step();
    }
    void frames(int count) { steps(count * engine::kStepsPerFrame); }

    // Presses and releases with no step between.
    void tap(engine::Point point) {
        stage.pointer().press(0, point);
        stage.pointer().release(0, point);
    }

    engine::Node& addBox(engine::Node& parent, std::string name, engine::Rect box) {
        auto& node = parent.add<engine::Node>(stage, std::move(name));
        node.box = box;
        return node;
    }

    // Accepts any arguments, so it fits every kind of callback.
    auto note(std::string entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }
};
