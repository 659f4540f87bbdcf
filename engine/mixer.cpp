#include "engine/mixer.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/stage.h"

namespace engine {
namespace {

constexpr int kLingerSteps = 30;  // the device may still be playing what the game has finished
constexpr float kGainSlew = 1.f / 200;  // per sample: changes of volume and stops must not click
constexpr float kCeiling = 0.97f;
constexpr float kLimiterRelease = 1.f / 4000;
constexpr size_t kBlock = 512;

}  // namespace

struct Mixer::Voice {
    Channel channel;
    const Sound& sound;
    float volume;
    bool loops;
    int64_t steps = 0;
    bool stopped = false;
    int lingered = 0;

    // The device's side. A sound is decoded as it plays.
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder{nullptr, stb_vorbis_close};
    bool drained = false;
    float gain = 0;

    int64_t position() const { return steps * kSampleRate / kStepsPerSecond; }
    bool playing() const { return !stopped && (loops || position() < sound.samples); }

    size_t decode(float* samples, size_t count) {
        const auto read = [&] {
            return stb_vorbis_get_samples_float(decoder.get(), 1, &samples,
                                                static_cast<int>(count));
        };
        const int got = read();
        return got == 0 && loops && stb_vorbis_seek_start(decoder.get()) ? read() : got;
    }

    void mixInto(std::span<float> out, float master) {
        const float wanted = stopped ? 0 : volume * sound.trim * master;
        if (!decoder && !drained) {
            int error = 0;
            decoder.reset(stb_vorbis_open_memory(
                sound.ogg.data(), static_cast<int>(sound.ogg.size()), &error, nullptr));
            drained = !decoder;
            gain = wanted;
        }
        float samples[kBlock];
        while (!out.empty() && !drained) {
            const size_t count = decode(samples, std::min(out.size(), kBlock));
            for (size_t i = 0; i < count; ++i) {
                gain += std::clamp(wanted - gain, -kGainSlew, kGainSlew);
                out[i] += samples[i] * gain;
            }
            out = out.subspan(count);
            drained = count == 0 || (stopped && gain == 0);
        }
    }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::Channel Mixer::play(const Sound& sound, float volume, bool loop) {
    voices_.emplace_back(new Voice{++lastChannel_, sound, volume, loop});
    return lastChannel_;
}

Mixer::Voice* Mixer::find(Channel channel) const {
    for (const auto& voice : voices_) {
        if (voice->channel == channel) return voice.get();
    }
    return nullptr;
}

void Mixer::stop(Channel channel) {
    if (Voice* voice = find(channel)) voice->stopped = true;
}

void Mixer::stopAll() {
    for (const auto& voice : voices_) voice->stopped = true;
}

void Mixer::setVolume(Channel channel, float volume) {
    if (Voice* voice = find(channel)) voice->volume = volume;
}

std::vector<Mixer::Playing> Mixer::playing() const {
    std::vector<Playing> all;
    for (const auto& voice : voices_) {
        if (!voice->playing()) continue;
        all.push_back(
            {voice->channel, &voice->sound, voice->volume * masterVolume(), voice->loops});
    }
    return all;
}

bool Mixer::isPlaying(Channel channel) const {
    const Voice* voice = find(channel);
    return voice && voice->playing();
}

int Mixer::loudnessOf(std::string_view speaker) const {
    int loudest = 0;
    for (const auto& voice : voices_) {
        const Sound& sound = voice->sound;
        if (!voice->playing() || sound.loudness.empty() || sound.speaker != speaker) continue;
        const auto moment = static_cast<size_t>(voice->position() * kLoudnessRate / kSampleRate);
        loudest = std::max<int>(loudest, sound.loudness[moment % sound.loudness.size()]);
    }
    return loudest;
}

void Mixer::step() {
    for (const auto& voice : voices_) {
        ++voice->steps;
        if (!voice->playing()) ++voice->lingered;
    }
    std::erase_if(voices_, [](const auto& voice) { return voice->lingered > kLingerSteps; });
}

void Mixer::render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.f);
    for (const auto& voice : voices_) voice->mixInto(out, masterVolume());
    limit(out);
}

// Ducks at once for a peak and recovers slowly.
void Mixer::limit(std::span<float> out) {
    for (float& sample : out) {
        limiterGain_ += (1 - limiterGain_) * kLimiterRelease;
        if (std::abs(sample) * limiterGain_ > kCeiling) limiterGain_ = kCeiling / std::abs(sample);
        sample *= limiterGain_;
    }
}

}  // namespace engine
