#include "engine/mixer.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

#include "engine/stage.h"

namespace engine {
namespace {

constexpr int kLingerSteps = 30;  // the device may still be playing what the game has finished
constexpr float kGainSlew = 1.f / 200;  // per sample: changes of volume and stops must not click
constexpr float kCeiling = 0.97f;
constexpr float kLimiterRelease = 1.f / 4000;
constexpr size_t kBlock = 512;
constexpr int kHolesBeforeGivingUp = 64;
// Far above any volume or level the game sets; a pack may hold any number.
constexpr float kLoudest = 16;

float bounded(float gain) {
    return gain >= 0 ? std::min(gain, kLoudest) : 0;
}  // NaN too

// A sound's bytes as the decoder reads them.
struct Source {
    const Bytes& ogg;
    size_t at = 0;

    static size_t read(void* into, size_t size, size_t count, void* source) {
        auto& self = *static_cast<Source*>(source);
        const size_t got = size == 0 ? 0 : std::min(count, (self.ogg.size() - self.at) / size);
        if (got == 0) return 0;
        std::memcpy(into, self.ogg.data() + self.at, got * size);
        self.at += got * size;
        return got;
    }
    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Source*>(source);
        const auto size = static_cast<ogg_int64_t>(self.ogg.size());
        const ogg_int64_t from = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self.at)
                                                      : size;
        if (offset < -from || offset > size - from) return -1;
        self.at = static_cast<size_t>(from + offset);
        return 0;
    }
    static long tell(void* source) { return static_cast<long>(static_cast<Source*>(source)->at); }
};

// The baker makes only these; anything else is a damaged pack.
bool playable(const vorbis_info* info) {
    return info && info->channels == 1 && info->rate == kSampleRate;
}

// A pack may be damaged anywhere: what the decoder cannot read ends the voice. Debian's libvorbis
// has held against the damaged sounds' table under the sanitizers, in the checked build, which
// compiles the same sources as the web and the version the desktop links; but it adds to the pages'
// positions unchecked, and it leaks the headers of a damaged link of a chain: so a pack whose
// positions are not sane, or that holds a chain, never loads.
class Decoder {
public:
    explicit Decoder(const Bytes& ogg) : source_{ogg} {
        const ov_callbacks callbacks{Source::read, Source::seek, nullptr, Source::tell};
        // A failed open frees what it took.
        open_ = ov_open_callbacks(&source_, &file_, nullptr, 0, callbacks) == 0;
        if (open_ && !playable(ov_info(&file_, -1))) close();
    }
    ~Decoder() { close(); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool open() const { return open_; }

    // Up to `count` samples from the first channel; 0 at the end. Where the sound is damaged the
    // decoder is closed for good: after a failed start it would try again with half-made codebooks.
    size_t read(float* samples, size_t count) {
        for (int holes = 0; open_ && holes < kHolesBeforeGivingUp; ++holes) {
            float** channels = nullptr;
            int link = 0;
            const long got = ov_read_float(&file_, &channels, static_cast<int>(count), &link);
            if (got == OV_HOLE) continue;
            if (got == 0) return 0;
            if (got < 0 || !playable(ov_info(&file_, link))) break;
            // Damaged audio may decode to anything; past this the limiter would put out NaN.
            for (long i = 0; i < got; ++i) {
                const float sample = channels[0][i];
                samples[i] = std::abs(sample) <= 2   ? sample
                             : std::isfinite(sample) ? std::copysign(2.f, sample)
                                                     : 0;
            }
            return static_cast<size_t>(got);
        }
        close();
        return 0;
    }
    bool rewind() {
        if (open_ && ov_raw_seek(&file_, 0) != 0) close();
        return open_;
    }

private:
    void close() {
        if (open_) ov_clear(&file_);
        open_ = false;
    }

    Source source_;
    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace

struct Mixer::Voice {
    Channel channel;
    const Sound& sound;
    float volume;
    bool loops;
    int64_t steps = 0;
    bool stopped = false;
    int lingered = 0;

    // The device's side. A sound is decoded as it plays, and its decoder closed when it ends.
    std::unique_ptr<Decoder> decoder;
    bool drained = false;
    int64_t decoded = 0;
    float gain = 0;

    int64_t position() const { return steps * kSampleRate / kStepsPerSecond; }
    // A sound ends at its table's length, or where its stream ends if that comes first. Either way
    // by the steps, so a device that decodes ahead does not end it sooner than a game without one.
    bool playing() const {
        if (stopped) return false;
        if (loops) return !drained;
        return position() < (drained ? std::min<int64_t>(decoded, sound.samples) : sound.samples);
    }

    size_t decode(float* samples, size_t count) {
        const size_t got = decoder->read(samples, count);
        return got == 0 && loops && decoder->rewind() ? decoder->read(samples, count) : got;
    }

    void mixInto(std::span<float> out, float master) {
        const float wanted = stopped ? 0 : bounded(volume * bounded(sound.trim) * master);
        if (!decoder && !drained) {
            decoder = std::make_unique<Decoder>(sound.ogg);
            drained = !decoder->open();
            gain = wanted;
        }
        float samples[kBlock];
        while (!out.empty() && !drained) {
            const size_t count = decode(samples, std::min(out.size(), kBlock));
            float* into = out.data();
            if (gain == wanted) {
                // Most of the time: nothing to slew.
                for (size_t i = 0; i < count; ++i) into[i] += samples[i] * gain;
            } else {
                for (size_t i = 0; i < count; ++i) {
                    gain += std::clamp(wanted - gain, -kGainSlew, kGainSlew);
                    into[i] += samples[i] * gain;
                }
            }
            out = out.subspan(count);
            decoded += static_cast<int64_t>(count);
            drained = count == 0 || (stopped && gain == 0);
        }
        if (drained) decoder.reset();
    }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::Channel Mixer::play(const Sound& sound, float volume, bool loop) {
    voices_.emplace_back(new Voice{++lastChannel_, sound, bounded(volume), loop});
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
    if (Voice* voice = find(channel)) voice->volume = bounded(volume);
}

void Mixer::setGlobalVolume(float volume) {
    globalVolume_ = bounded(volume);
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

// Ducks at once for a peak and recovers slowly. Every gain is bounded and every sample finite, so
// the sum is finite too.
void Mixer::limit(std::span<float> out) {
    float gain = limiterGain_;
    for (float& sample : out) {
        gain += (1 - gain) * kLimiterRelease;
        const float size = std::abs(sample);
        if (size * gain > kCeiling) gain = kCeiling / size;
        sample *= gain;
    }
    limiterGain_ = gain;
}

}  // namespace engine
