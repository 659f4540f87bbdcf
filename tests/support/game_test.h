#pragma once

#include <gmock/gmock.h>

#include "tools/play/whole_game.h"

using testing::ElementsAre;

// A module played as a child plays it: a while at random, away and back, and a profession then on
// to its end, with ways out and back on the way.
inline std::string randomPlay(const std::string& entry, bool finishes, int frames = 1500) {
    std::string script = "open " + entry + "\nmonkey " + std::to_string(frames) + "\n";
    if (finishes) script += "activate\nopen " + entry + "\nfinish\n";
    return script;
}

// The whole game at its launch, and a player.
struct GameTest : testing::Test {
    explicit GameTest(const play::Options& options = {}) : player(play::wholeGame, options) {}

    play::Player player;

    void run(const std::string& script) { player.run(script); }
    shell::Shell& shell() { return play::shellOf(player); }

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
