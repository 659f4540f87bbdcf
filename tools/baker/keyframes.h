#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/ease.h"
#include "engine/pack.h"
#include "tools/baker/value.h"

namespace baker {

// What keyframes, swings and gestures can move.
enum class Channel { x, y, rot, scale, sx, sy, alpha };
inline constexpr std::array kChannels{Channel::x,  Channel::y,  Channel::rot,  Channel::scale,
                                      Channel::sx, Channel::sy, Channel::alpha};

const char* nameOf(Channel channel);
Channel channelOf(const Value& entry);  // by its key
// Sizes and alpha are factors; the rest are distances and angles.
inline bool multiplies(Channel channel) {
    return channel >= Channel::scale;
}

// The share that "25%" stands for, or nothing if the word is no percentage.
std::optional<float> shareOf(const Value& word);
// A frame number, label or percentage of the clip, in frames.
float timeIn(const engine::Timeline& clip, const Value& word);
int frameIn(const engine::Timeline& clip, const Value& word);
// The first frame that is not before `time`.
int frameFrom(float time);

// Reads the key of a keyframe as a time.
using TimeReader = std::function<float(const Value& word)>;

// A value that holds from its time on.
struct Step {
    float time;
    const Value* value;
};
// The entries of a map of times, in order. Any other value holds from the start.
std::vector<Step> stepsOf(const Value& written, const TimeReader& timeOf);

// A number over time. It stands still before its first key and after its last.
class Keyframes {
public:
    struct Key {
        float time;
        float value;
        std::optional<engine::Ease> ease;  // of the way here; nothing for a cut
    };

    // What a layer or a joint of a gesture says about `channel`, if anything.
    static std::optional<Keyframes> of(const Value& layer, Channel channel,
                                       const TimeReader& timeOf);

    float at(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

struct Wave {
    float amplitude;
    float period;
    float phase;

    static Wave of(const Value& written);
    float after(float cycles) const;
};

// A number for each frame of a clip, and for the frame after its last.
class Curve {
public:
    Curve(int frames, float value) : values_(frames + 1, value) {}

    int frames() const { return static_cast<int>(values_.size()) - 1; }
    float& operator[](int frame) { return values_[frame - 1]; }
    float operator[](int frame) const { return values_[frame - 1]; }

    void cutAt(int frame);
    // Ends on frame 1's value, with a jump if the last frame is not there yet.
    void wrap();

    friend Curve operator+(Curve a, const Curve& b) { return a.combine(b, std::plus()); }
    friend Curve operator*(Curve a, const Curve& b) { return a.combine(b, std::multiplies()); }
    friend Curve operator*(const Curve& a, float k) { return a * Curve(a.frames(), k); }
    Curve map(const std::function<float(float)>& change) const;

    // Into the layer's pose, and a track too unless it is constant.
    void store(engine::Layer& layer, engine::Property property) const;

private:
    Curve& combine(const Curve& other, const std::function<float(float, float)>& operation);

    std::vector<float> values_;
    std::set<int> cuts_;
};

// A layer's own keyframes and swing on one channel.
Curve curveOf(const Value& layer, Channel channel, const engine::Timeline& clip);

}  // namespace baker
