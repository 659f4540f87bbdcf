#include "bench.h"
#include "damaged_ogg.h"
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

    // Played once and as a loop, a damaged sound neither crashes nor leaks, as the sanitizers
    // see, and never sounds louder than the limit.
    float peakOfDamaged(const std::vector<uint8_t>& ogg) {
        const Sound damaged{.samples = jingle.samples, .ogg = ogg};
        float peak = 0;
        for (const bool loop : {false, true}) {
            Mixer mixer;
            mixer.play(damaged, 1, loop);
            peak = std::max(peak, peakOf(mixer, 6));
            EXPECT_LE(peak, 1);
        }
        return peak;
    }
};

TEST_F(Mixing, VolumesMultiplyAndTheSumIsLimited) {
    mixer.play(jingle, 1, false);
    const float full = peakOver(6);
    mixer.setGlobalVolume(0.5f);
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
    peakOver(1);
    EXPECT_EQ(peakOver(5), 0);
}

TEST_F(Mixing, ALineLastsByTheStepsAndMovesOnlyItsSpeakersMouth) {
    const auto channel = mixer.play(jingle, 0, false);
    for (int step = 0; step < 3; ++step) mixer.step();
    EXPECT_EQ(mixer.loudnessOf("vinka"), 200);
    EXPECT_EQ(mixer.loudnessOf("mother"), 0);
    for (int step = 3; step < kStepsPerSecond; ++step) mixer.step();
    EXPECT_FALSE(mixer.isPlaying(channel));
    EXPECT_EQ(mixer.loudnessOf("vinka"), 0);
}

TEST_F(Mixing, ADamagedSoundIsSilentOrEnds) {
    ASSERT_GT(peakOfDamaged(jingle.ogg), 0.1f);
    for (const DamagedOgg& damaged : damagedOggs(jingle.ogg)) {
        SCOPED_TRACE(damaged.kind);
        const float peak = peakOfDamaged(damaged.bytes);
        if (damaged.silent) {
            EXPECT_EQ(peak, 0);
        }
    }
}

TEST_F(Mixing, SoundsDamagedAtRandomNeitherCrashNorLeak) {
    const auto line = hosts::readWhole(ASSETS "/doctor/sound/SOUND_AWESOME.ogg").value();
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        peakOfDamaged(damagedAtRandom(jingle.ogg, seed));
        peakOfDamaged(damagedAtRandom(line, seed));
    }
}

}  // namespace
}  // namespace engine
