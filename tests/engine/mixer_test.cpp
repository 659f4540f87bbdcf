/*
 * Plays a recorded sound through a mixer and checks the peaks that come out and whose mouth moves.
 * Rendering and stepping are separate clocks here: a render uses up the stream, a step moves the
 * game's time, and each test advances the one it is about. Volumes and playing sounds stay in the
 * mixer between calls, so their order within a test matters.
 */
#include <limits>

#include "bench.h"
#include "hosts/native/files.h"

namespace engine {
namespace {

struct Mixing : testing::Test {
    Sound jingle{.speaker = "vinka",
                 .samples = kSampleRate,
                 .loudness = {10, 200},
                 .ogg = hosts::readWhole(ASSETS "/shell/sound/SOUND_ORVANTA.ogg").value()};
    Mixer mixer;

    float peakOver(int seconds) { return peakOf(mixer, seconds); }

    static float peakOf(Mixer& mixer, int seconds) {
        std::vector<float> out(seconds * kSampleRate);
        mixer.render(out);
        float peak = 0;
        for (const float sample : out) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(Mixing, VolumesMultiplyAndTheSumIsLimited) {
    mixer.play(jingle, 1, false);
    const float full = peakOver(6);
    mixer.setGlobalVolume(0.5f);
    // Half of a half is a quarter of the first peak. The global volume stays at 0.5, so the four
    // sounds below ask for 4 * 5 * 0.5 = 10 times that peak.
    mixer.play(jingle, 0.5f, false);
    EXPECT_NEAR(peakOver(6), full / 4, 0.01);
    for (int i = 0; i < 4; ++i) mixer.play(jingle, 5, false);
    EXPECT_THAT(peakOver(6), testing::AllOf(testing::Gt(0.9f), testing::Le(1.f)));
}

TEST_F(Mixing, ALoopGoesOnUntilItIsStopped) {
    const auto channel = mixer.play(jingle, 1, true);
    peakOver(10);
    EXPECT_GT(peakOver(5), 0.1f);
    mixer.stop(channel);
    // This second's peak is dropped: a stopped loop may still sound for a moment, but must be
    // silent after it.
    peakOver(1);
    EXPECT_EQ(peakOver(5), 0);
}

TEST_F(Mixing, ALineLastsByTheStepsAndMovesOnlyItsSpeakersMouth) {
    const auto channel = mixer.play(jingle, 0, false);
    peakOver(6);  // a device far ahead of the game, past the stream's end
    // Volume 0 silences the line, yet its loudness still comes from the table. The table's length
    // is one second, so the line ends at kStepsPerSecond steps in all, not when the render runs
    // out.
    for (int step = 0; step < 3; ++step) mixer.step();
    EXPECT_EQ(mixer.loudnessOf("vinka"), 200);
    EXPECT_EQ(mixer.loudnessOf("mother"), 0);
    for (int step = 3; step < kStepsPerSecond; ++step) mixer.step();
    EXPECT_FALSE(mixer.isPlaying(channel));
    EXPECT_EQ(mixer.loudnessOf("vinka"), 0);
}

TEST_F(Mixing, NoVolumeOrLevelPutsOutMoreThanTheLimit) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float most = std::numeric_limits<float>::max();
    const struct {
        float trim, volume, global;
    } rows[] = {{1e30f, 1, 1}, {inf, 1, 1}, {nan, 1, 1}, {-1, 1, 1},        {1, inf, 1},
                {1, nan, 1},   {1, 1, inf}, {1, 1, nan}, {most, most, most}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.trim << " " << row.volume << " " << row.global);
        Sound loud = jingle;
        loud.trim = row.trim;
        Mixer mixer;
        mixer.setGlobalVolume(row.global);
        for (int i = 0; i < 3; ++i) mixer.setVolume(mixer.play(loud, 1, false), row.volume);
        std::vector<float> out(2 * kSampleRate);
        mixer.render(out);
        // A NaN sample fails this too, as no comparison with NaN holds.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return std::abs(s) <= 1; }));
    }
}

}  // namespace
}  // namespace engine
