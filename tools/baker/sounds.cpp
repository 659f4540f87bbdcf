/*
 * Turns a module's sound table into sounds, row by row. For each row soundOf settles the settings
 * first, falling back on the common row that `use` names; addAudio then attaches the recording
 * and, if there is a speaker, its loudness curve. The order matters, because addAudio looks at the
 * speaker that soundOf has set. Bad input is thrown as an Error blamed on the table.
 */
#include "tools/baker/sounds.h"

#include <iomanip>
#include <sstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "tools/baker/library.h"
#include "tools/baker/value.h"

namespace baker {
namespace {

using engine::Sound;

// Recordings are all equally loud, with headroom. Trim times factor comes to this at level 0.
constexpr float kNominalGain = 2;

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// A folder without a table counts as an empty one: null has no entries, and lookups in it give
// null.
Value tableIn(const Path& folder) {
    const Path path = folder / kSoundTable;
    return std::filesystem::exists(path) ? Value::load(path) : Value();
}

// Null if it cannot be opened or has the wrong format. The decoder reads straight from `ogg`, so
// those bytes must outlive it.
Decoder openAudio(const engine::Bytes& ogg) {
    const int size = static_cast<int>(ogg.size());
    Decoder decoder(stb_vorbis_open_memory(ogg.data(), size, nullptr, nullptr), stb_vorbis_close);
    if (decoder) {
        const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
        if (info.channels != 1 || info.sample_rate != engine::kSampleRate) decoder.reset();
    }
    return decoder;
}

// One byte per window: its root mean square, scaled so that the loudest is 255. Levels of 0.25 and
// 0.5 become 128 and 255. `loudest` starts above zero so that silence does not divide by zero. A
// short last window is averaged over the full length, as if silence filled it.
engine::Bytes loudnessOf(stb_vorbis* decoder) {
    std::vector<float> levels;
    float loudest = 1e-6f;
    float window[engine::kSampleRate / engine::kLoudnessRate];
    while (const int count =
               stb_vorbis_get_samples_float_interleaved(decoder, 1, window, std::size(window))) {
        float energy = 0;
        for (const float sample : std::span(window, count)) energy += sample * sample;
        loudest = std::max(loudest, levels.emplace_back(std::sqrt(energy / std::size(window))));
    }
    engine::Bytes loudness;
    for (const float level : levels) loudness.push_back(std::lround(255 * level / loudest));
    return loudness;
}

void addAudio(Sound& sound, const Path& path, const Value& row, const Cache& cache) {
    if (!std::filesystem::exists(path)) row.fail("there is no " + path.string());
    const std::string ogg = readFile(path);
    sound.ogg.assign(ogg.begin(), ogg.end());
    const Decoder decoder = openAudio(sound.ogg);
    if (!decoder) row.fail(path.string() + " is not mono Ogg Vorbis at 32 kHz");

    sound.samples = static_cast<int>(stb_vorbis_stream_length_in_samples(decoder.get()));
    if (sound.speaker.empty()) return;
    const auto measure = [&] {
        // With its length, or it would be no sound that a pack can hold.
        return engine::Pack{
            .sounds = {{.samples = sound.samples, .loudness = loudnessOf(decoder.get())}}};
    };
    sound.loudness = cache.fetch(ogg, measure).sounds.at(0).loudness;
}

// `shared` is the row that it uses, or null.
Sound soundOf(const Value& row, const Value& shared) {
    // A key that the row holds wins even if its value is null, so `speaker: ~` drops the shared
    // speaker.
    const auto field = [&](std::string_view key) -> const Value& {
        return row.find(key) ? row[key] : shared[key];
    };
    // Past what the game reads, it would refuse the pack.
    const std::string loudest = std::to_string(static_cast<int>(Sound::kLoudest));
    // The factor comes from the row alone, never from the shared one. Zero is refused below,
    // before the trim divides by it.
    Sound sound{.name = row.key, .factor = row["factor"].numberOr(1)};
    if (!(sound.factor > 0 && sound.factor <= Sound::kLoudest)) {
        row["factor"].fail("a factor must be above 0 and at most " + loudest);
    }
    if (field("speaker")) sound.speaker = field("speaker").text();
    sound.loops = field("loop") ? field("loop").flag() : row.key.starts_with("MUSIC_");
    // The level is in decibels: factor 0.5 and level 20 give 2 / 0.5 * 10 = 40.
    sound.trim = kNominalGain / sound.factor * std::pow(10.f, field("level").numberOr(0) / 20);
    // Negated so that NaN, which infinity times zero gives, is refused too.
    if (!(sound.trim <= Sound::kLoudest)) {
        std::ostringstream trim;
        trim << std::setprecision(3) << sound.trim;
        const Value& blamed = field("level") ? field("level") : row["factor"];
        blamed.fail("this level and factor would play the recording " + trim.str() +
                    " times as loud, and the game plays it at most " + loudest + " times");
    }
    return sound;
}

}  // namespace

std::vector<Sound> bakeSounds(const Path& assets, const std::string& module, const Cache& cache) {
    // Common recordings are baked only for the rows that use them, under those rows' own names.
    if (module == kCommonFolder) return {};
    const Value table = tableIn(assets / module), common = tableIn(assets / kCommonFolder);
    std::vector<Sound> sounds;
    for (const Value& row : table.entries()) {
        const Value& use = row["use"];
        if (use && !common.find(use.text())) use.fail("no common sound " + quote(use.text()));
        const Path audio = assets / (use ? kCommonFolder : module) / "sound" /
                           ((use ? use.text() : row.key) + ".ogg");
        addAudio(sounds.emplace_back(soundOf(row, common[use.scalar])), audio, row, cache);
    }
    return sounds;
}

}  // namespace baker
