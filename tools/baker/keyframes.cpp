/*
 * Turns written times and numbers into a value for each frame. Keyframes::of reads a channel's
 * entries into sorted keys, curveOf samples them into a Curve and adds the swing, and Curve::store
 * puts a curve into a layer. Reading times is left to a TimeReader, so the same code serves clips
 * timed in frames and gestures timed in percent.
 */
#include "tools/baker/keyframes.h"

#include <algorithm>

namespace baker {
namespace {

constexpr float kSlack = 1e-3f;  // times and values this close are the same

std::optional<engine::Ease> easeOf(const Value& name) {
    if (!name) return engine::Ease::sineInOut;
    const auto ease = engine::easeNamed(name.text());
    if (!ease && name.text() != "cut") name.fail("no easing " + quote(name.text()));
    // `cut` gives no easing, which the code below takes as a jump.
    return ease;
}

// Reads number `part` of `count`, which an easing may follow.
Keyframes::Key keyOf(const Step& step, size_t part, size_t count, const Value& defaultEase) {
    const std::span<const Value> words = step.value->elements();
    if (words.size() != count && words.size() != count + 1) {
        step.value->fail(count == 1 ? "expected a number or [number, easing]"
                                    : "expected [x, y] or [x, y, easing]");
    }
    return {step.time, words[part].number(),
            easeOf(words.size() > count ? words[count] : defaultEase)};
}

}  // namespace

const char* nameOf(Channel channel) {
    // Indexed by the enum, so the order must be the same.
    constexpr const char* kNames[] = {"x", "y", "rot", "scale", "sx", "sy", "alpha"};
    return kNames[static_cast<size_t>(channel)];
}

Channel channelOf(const Value& entry) {
    for (const Channel channel : kChannels) {
        if (entry.key == nameOf(channel)) return channel;
    }
    entry.fail("unknown key " + quote(entry.key));
}

std::optional<float> shareOf(const Value& word) {
    const std::string& text = word.text();
    if (!text.ends_with('%')) return std::nullopt;
    return word.makeScalar(text.substr(0, text.size() - 1)).number() / 100;
}

float timeIn(const engine::Timeline& clip, const Value& word) {
    // In a clip of 48 frames, 50% is 25 and 100% is 49, the frame after the last, which frameIn()
    // refuses.
    if (const auto share = shareOf(word)) return 1 + *share * clip.frames;
    if (word.text().find_first_not_of("0123456789.") == std::string::npos) return word.number();
    const auto label = std::ranges::find(clip.labels, word.text(), &engine::Label::name);
    if (label == clip.labels.end()) {
        word.fail(quote(clip.name) + " has no label " + quote(word.text()));
    }
    return label->frame;
}

int frameIn(const engine::Timeline& clip, const Value& word) {
    const int frame = frameFrom(timeIn(clip, word));
    if (frame < 1 || frame > clip.frames) {
        word.fail(quote(clip.name) + " has no frame " + std::to_string(frame));
    }
    return frame;
}

int frameFrom(float time) {
    // A time up to a thousandth past a frame still counts as that frame: 25.0005 gives 25, but
    // 25.5 gives 26.
    return static_cast<int>(std::ceil(time - kSlack));
}

std::vector<Step> stepsOf(const Value& written, const TimeReader& timeOf) {
    if (!written.isMap()) return {{0, &written}};
    std::vector<Step> steps;
    for (const Value& entry : written.items) {
        steps.push_back({timeOf(entry.makeScalar(entry.key)), &entry});
    }
    // A stable sort keeps entries with equal times as written, so the later one holds.
    std::ranges::stable_sort(steps, {}, &Step::time);
    return steps;
}

std::optional<Keyframes> Keyframes::of(const Value& layer, Channel channel,
                                       const TimeReader& timeOf) {
    // `x` or `y` by itself takes precedence over its half of `at`. The comparison relies on x and
    // y coming first in the enum.
    const bool paired = channel <= Channel::y && !layer[nameOf(channel)];
    const Value& written = layer[paired ? "at" : nameOf(channel)];
    if (!written) return std::nullopt;

    Keyframes keyframes;
    for (const Step& step : stepsOf(written, timeOf)) {
        keyframes.keys_.push_back(
            keyOf(step, paired && channel == Channel::y, paired ? 2 : 1, layer["ease"]));
    }
    if (keyframes.keys_.empty()) written.fail("there are no keyframes");
    return keyframes;
}

float Keyframes::at(float time) const {
    // `next` is the first key clearly after `time`, hence also after `last`, so the division below
    // isn't by 0. There must be a key, which of() ensures.
    const auto next = std::ranges::upper_bound(keys_, time + kSlack, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end() || !next->ease) return last.value;
    const float progress = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, engine::eased(*next->ease, progress));
}

Wave Wave::of(const Value& written) {
    const std::vector<float> numbers = written.numbers(2, 3);
    if (numbers[1] <= 0) written.fail("a period must be above 0");
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

float Wave::after(float cycles) const {
    // The phase is a share of a cycle, so 0.25 starts at full amplitude.
    return amplitude * std::sin(2 * engine::kPi * std::fmod(cycles + phase, 1.f));
}

void Curve::cutAt(int frame) {
    // Frame 1 has nothing before it to jump from; frames() + 1 is where wrap() may need a cut.
    if (frame > 1 && frame <= frames() + 1) cuts_.insert(frame);
}

void Curve::wrap() {
    values_.back() = values_.front();
    if (std::abs((*this)[frames()] - values_.back()) > kSlack) cutAt(frames() + 1);
}

Curve Curve::map(const std::function<float(float)>& change) const {
    Curve result = *this;
    std::ranges::transform(values_, result.values_.begin(), change);
    return result;
}

void Curve::store(engine::Layer& layer, engine::Property property) const {
    engine::valueOf(layer.pose, property) = values_[0];
    const auto [least, most] = std::ranges::minmax(values_);
    // A curve that varies by less than 0.0001 gets no track, and its cuts go with it.
    if (most - least < kSlack / 10) return;
    layer.tracks.push_back({property, values_, {cuts_.begin(), cuts_.end()}});
}

Curve& Curve::combine(const Curve& other, const std::function<float(float, float)>& operation) {
    // Both curves should cover the same frames, since transform stops at the shorter.
    std::ranges::transform(values_, other.values_, values_.begin(), operation);
    cuts_.insert(other.cuts_.begin(), other.cuts_.end());
    return *this;
}

Curve curveOf(const Value& layer, Channel channel, const engine::Timeline& clip) {
    Curve curve(clip.frames, multiplies(channel) ? 1 : 0);
    const auto timeOf = [&](const Value& word) { return timeIn(clip, word); };
    if (const auto keyframes = Keyframes::of(layer, channel, timeOf)) {
        for (int frame = 1; frame <= clip.frames + 1; ++frame) curve[frame] = keyframes->at(frame);
        for (const Keyframes::Key& key : keyframes->keys()) {
            if (!key.ease) curve.cutAt(frameFrom(key.time));
        }
        // A last key at 100% lies past the last frame, so its own value stays at the end. With
        // earlier keys the curve returns to frame 1's value.
        if (keyframes->keys().back().time <= clip.frames) curve.wrap();
    }
    for (const Value& swing : layer["swing"].entries()) {
        if (channelOf(swing) != channel) continue;
        const Wave wave = Wave::of(swing);
        for (int frame = 1; frame <= clip.frames + 1; ++frame) {
            // The remainder puts the frame after the last back at 0 cycles, so the swing ends on
            // its value at frame 1.
            curve[frame] += wave.after((frame - 1) % clip.frames / wave.period);
        }
    }
    return curve;
}

}  // namespace baker
