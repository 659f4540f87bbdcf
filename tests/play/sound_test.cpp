// The whole game, played with its sound mixed as a device mixes it: under the sanitizers, every
// sound that it plays goes through the decoder.
#include <gmock/gmock.h>

#include "game_test.h"

namespace play {
namespace {

using testing::IsEmpty;

// The entries of the movie list that have a pack of their own.
std::vector<std::string> modules() {
    std::vector<std::string> names;
    for (const shell::MovieEntry& entry : shell::gamelist) {
        if (!entry.pack.empty()) names.emplace_back(entry.name);
    }
    return names;
}

std::string nameOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

TEST(Mixing, TakesWhatADeviceWouldEachStepFromTheStart) {
    Player player(wholeGame);
    const hosts::HeadlessHost& host = player.host();
    constexpr auto samplesIn = [](int64_t steps) {
        return steps * engine::kSampleRate / engine::kStepsPerSecond;
    };
    player.step();
    EXPECT_EQ(host.samplesMixed(), samplesIn(1));
    player.wait(100);
    EXPECT_EQ(host.samplesMixed(), samplesIn(1 + 100 * engine::kStepsPerFrame));
    EXPECT_THAT(host.lastMixed(), testing::SizeIs(samplesIn(1)));
    player.restart();
    const auto heard = [&] {
        return std::ranges::any_of(host.lastMixed(), [](float s) { return std::abs(s) > 0.1f; });
    };
    player.waitUntil(heard, "the jingle to be heard");
    player.restart();
    EXPECT_EQ(host.samplesMixed(), 0);
    player.wait(1);
    EXPECT_EQ(host.samplesMixed(), samplesIn(engine::kStepsPerFrame));
}

// Random play of each module from a few seeds.
class Sweep : public testing::TestWithParam<std::string> {};

TEST_P(Sweep, PlaysEveryModuleWithItsSound) {
    constexpr uint32_t kSeeds = 5;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Player player(wholeGame, {.seed = seed});
        player.run("open " + GetParam() + "\nmonkey 2000");
        EXPECT_THAT(player.host().errors, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(modules()), nameOf);

}  // namespace
}  // namespace play
