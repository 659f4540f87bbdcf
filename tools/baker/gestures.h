#pragma once

#include <string_view>
#include <vector>

#include "tools/baker/inheritance.h"
#include "tools/baker/keyframes.h"

namespace baker {

// What one gesture asks of one joint.
struct Move {
    const Value* joint;  // its key names the joint
    float period = 0;    // 0 for the whole span
    bool snap = false;
};

// Gestures that are made together, from frame `first` to frame `last`.
struct Span {
    int first;
    int last;
    std::vector<Move> moves;  // the later holds
    int framesIn = 0;
    int framesOut = 0;
};

// A value, or null, for each frame; frame 1 is at index 1.
using Choices = std::vector<const Value*>;

// All the acts of one clip, to be asked layer by layer. It points into `clip` and `library`.
class Acting {
public:
    Acting(const Library& library, const FlatClip& clip, const engine::Timeline& timeline);

    // How far the layer is from its rest pose: to add, or to multiply by.
    Curve offsetOf(const Value& layer, Channel channel) const;
    // What the gestures choose for `show`, or for `state` and `play`.
    Choices choicesOf(const Value& layer, std::initializer_list<std::string_view> keys) const;
    // The layer's `talk` or `sway` for the whole clip.
    Value settingOf(const Value& layer, std::string_view key) const;

private:
    void addAct(const Value& act);
    void addSpan(int first, int last, const Value& gestures);
    void addSpan(const Value& entry);
    void addMoves(const Value& gesture, std::vector<Move>& moves, int depth) const;
    void timeTransitions(const Value& loop);
    bool isSpan(const Value& entry) const;

    const Library& library_;
    const FlatClip& clip_;
    const engine::Timeline& timeline_;
    std::vector<Span> spans_;  // the later holds
};

}  // namespace baker
