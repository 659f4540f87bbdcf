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

    float peakOver(int seconds) {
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

}  // namespace
}  // namespace engine
