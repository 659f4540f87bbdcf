// Built for the desktop and for the browser both, each with its own build of the decoder: only the
// mixer and the standard library.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "damaged_ogg.h"
#include "engine/mixer.h"
#include "engine/stage.h"

namespace engine {
namespace {

Bytes recording(const std::string& name) {
    std::ifstream file(ASSETS "/" + name, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) throw std::runtime_error("cannot read " + name);
    return bytes;
}

// Played as a device would play it, step by step, for at most `seconds`; its loudest sample.
float heardOf(Mixer& mixer, int seconds) {
    std::vector<float> out(kSampleRate / kStepsPerSecond);
    float peak = 0;
    for (int step = 0; step < seconds * kStepsPerSecond && !mixer.playing().empty(); ++step) {
        mixer.render(out);
        for (const float sample : out) peak = std::max(peak, std::abs(sample));
        mixer.step();
    }
    return peak;
}

struct Heard {
    float peak = 0;
    bool loopPlaysOn = false;
};

// A damaged sound, whose table claims far more than any stream holds, played once and as a loop: it
// neither crashes nor leaks, as the sanitizers see, never sounds louder than the limit, and played
// once it ends with its stream.
Heard heardOfDamaged(const Bytes& ogg) {
    const Sound damaged{.samples = std::numeric_limits<int>::max(), .ogg = ogg};
    Heard heard;
    for (const bool loop : {false, true}) {
        Mixer mixer;
        mixer.play(damaged, 1, loop);
        heard.peak = std::max(heard.peak, heardOf(mixer, 10));
        EXPECT_LE(heard.peak, 1);
        if (loop) {
            heard.loopPlaysOn = !mixer.playing().empty();
        } else {
            EXPECT_THAT(mixer.playing(), testing::IsEmpty()) << "still playing after 10 s";
        }
    }
    return heard;
}

// Whether a pack can be read that holds that sound, as long as the whole one is.
bool loads(const Bytes& ogg, const Bytes& whole) {
    const OggFile pages(whole);
    const auto samples = static_cast<int>(pages.granule(pages.pages.size() - 1));
    const Pack pack{.sounds = {{.samples = samples, .ogg = ogg}}};
    return Pack::decode(pack.encode()).has_value();
}

struct DamagedSounds : testing::Test {
    Bytes jingle = recording("shell/sound/SOUND_ORVANTA.ogg");
};

TEST_F(DamagedSounds, AreSilentOrEnd) {
    const Heard whole = heardOfDamaged(jingle);
    ASSERT_GT(whole.peak, 0.1f);
    ASSERT_TRUE(whole.loopPlaysOn);
    ASSERT_TRUE(loads(jingle, jingle));
    const size_t last = OggFile(jingle).pages.size() - 1;
    for (const DamagedOgg& damaged : damagedOggs(jingle)) {
        SCOPED_TRACE(damaged.kind);
        if (damaged.refused || damaged.otherLength) {
            // By that check: the length is another only where that is the kind.
            const OggFile pages(damaged.bytes);
            const int64_t length = pages.granule(pages.pages.size() - 1);
            EXPECT_EQ(length != OggFile(jingle).granule(last), damaged.otherLength);
            EXPECT_FALSE(loads(damaged.bytes, jingle));
        }
        if (damaged.refused) continue;
        const Heard heard = heardOfDamaged(damaged.bytes);
        if (damaged.silent) {
            EXPECT_EQ(heard.peak, 0);
            EXPECT_FALSE(heard.loopPlaysOn);
        }
    }
}

TEST_F(DamagedSounds, AtRandomNeitherCrashNorLeak) {
    const Bytes line = recording("doctor/sound/SOUND_AWESOME.ogg");
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        heardOfDamaged(damagedAtRandom(jingle, seed));
        heardOfDamaged(damagedAtRandom(line, seed));
    }
}

}  // namespace
}  // namespace engine
