#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "tools/play/player.h"

using testing::ElementsAre;

struct HubGame : play::Subject {
    app::Game game;

    HubGame(engine::Host& host, uint32_t seed) : game(host, seed) {}
    engine::Stage& stage() override { return game.stage(); }
    bool open(const std::string& entry) override {
        game.shell()->loadGame(shell::movieNamed(entry).value());
        return true;
    }
};

// The whole game, just past its start button.
struct Hub : testing::Test {
    play::Player player{
        [](engine::Host& host, uint32_t seed) { return std::make_unique<HubGame>(host, seed); }};

    Hub() { passStart(); }

    void passStart() { run("await start2\ntap start2\nawait screen KXWelcome"); }
    void run(const std::string& script) { player.run(script); }
    shell::Shell& shell() { return *static_cast<HubGame&>(player.subject()).game.shell(); }

    std::vector<int64_t> soundFrames(std::string_view id) { return player.framesOf("sound", id); }
    // What has been played since that frame.
    std::vector<std::string> soundsSince(int64_t frame) {
        std::vector<std::string> sounds;
        for (const auto& event : player.trace()) {
            if (event.kind == "sound" && event.frame >= frame) sounds.push_back(event.what);
        }
        return sounds;
    }
    // In percent, as its controller has set it; -1 if it is not playing.
    int volumeOf(std::string_view id) {
        for (const auto& voice : player.stage().mixer().playing()) {
            if (voice.sound->name == id)
                return std::lround(200 * voice.volume / voice.sound->factor);
        }
        return -1;
    }
};
