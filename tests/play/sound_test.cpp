// The whole game, played with its sound mixed as a device mixes it: under the sanitizers, every
// sound that it plays goes through the decoder.
#include <gmock/gmock.h>

#include "damaged_sound_packs.h"
#include "game_test.h"

namespace play {
namespace {

using engine::Pack;
using testing::IsEmpty;

constexpr char kFailure[] = "Cannot load the specified file.";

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
    player.host().mix(player.stage());  // nothing more is due
    EXPECT_THAT(host.lastMixed(), IsEmpty());
    EXPECT_EQ(host.samplesMixed(), samplesIn(1 + 100 * engine::kStepsPerFrame));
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

// So that a stepper times the game's logic alone.
TEST(Mixing, IsLeftOutWhenAStepperTakesTheStep) {
    int steps = 0;
    Player player(wholeGame, {.stepper = [&](engine::Stage& stage) {
                      stage.step();
                      ++steps;
                  }});
    player.wait(10);
    EXPECT_EQ(steps, 10 * engine::kStepsPerFrame);
    EXPECT_EQ(player.host().samplesMixed(), 0);
}

// Random play of each module from a few seeds, a profession's on to its last screen.
class Sweep : public testing::TestWithParam<std::string> {};

TEST_P(Sweep, PlaysEveryModuleWithItsSound) {
    constexpr uint32_t kSeeds = 5;
    const bool profession =
        shell::entryOf(*shell::movieNamed(GetParam())).state == shell::GameState::game;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Player player(wholeGame, {.seed = seed});
        player.run(randomPlay(GetParam(), profession, 2000));
        EXPECT_THAT(player.host().errors, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(modules()), nameOf);

// Each kind of damage done to every sound of a module's pack that has pages enough for each kind,
// the pages sealed again so that the damage reaches the decoder, then random play: the module fails
// to load with the words that a child's parent reads, or plays on, its sounds heard as far as they
// can be read. Refused kinds fail, whatever the decoder would make of them.
class DamagedSounds : public testing::TestWithParam<std::string> {};

TEST_P(DamagedSounds, AreFailedLoadsOrPlayAtRandom) {
    const bool shell = GetParam() == "shell";
    const std::string packName(shell ? "shell"
                                     : shell::entryOf(*shell::movieNamed(GetParam())).pack);
    const DamagedSoundPacks damaged(
        *Pack::decode(*hosts::readWhole(hosts::shippedPacks() / (packName + ".pack"))));
    const std::vector<DamagedOgg>& kinds = damaged.kinds();
    if (kinds.empty()) GTEST_SKIP() << "no sound of its has pages enough for every kind";

    hosts::TemporaryFolder folder;
    for (const auto& file : std::filesystem::directory_iterator(hosts::shippedPacks())) {
        std::filesystem::copy(file.path(), folder.path());
    }
    int played = 0;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kinds[kind].kind);
        hosts::replaceWhole(folder.path() / (packName + ".pack"), damaged.pack(kind).encode());
        Player player(wholeGame, {.packs = folder.path()});
        bool loaded = !player.host().failed();
        if (loaded && !shell) {
            try {
                player.run("open " + GetParam());
            } catch (const Failure&) {
                loaded = false;
            }
        }
        if (!loaded) {
            EXPECT_THAT(player.host().errors, testing::ElementsAre(kFailure));
            continue;
        }
        EXPECT_FALSE(kinds[kind].refused);
        player.run("monkey 600");
        EXPECT_THAT(player.host().errors, IsEmpty());
        ++played;
    }
    EXPECT_GT(played, 10);  // the decoder had its turn
}

std::vector<std::string> shellAndModules() {
    std::vector<std::string> all = modules();
    all.insert(all.begin(), "shell");
    return all;
}

INSTANTIATE_TEST_SUITE_P(, DamagedSounds, testing::ValuesIn(shellAndModules()), nameOf);

}  // namespace
}  // namespace play
