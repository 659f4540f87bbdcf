#pragma once

#include "kit/module_root.h"

namespace kit {

// The words that every screen is written in.
using engine::Action;
using engine::Clip;
using engine::Ease;
using engine::Node;
using engine::Point;
using engine::PointerEvent;
using engine::Ref;
using engine::Tween;
using shell::Movie;
using shell::SoundId;

inline constexpr SoundId kClick{"SOUND_CLICK"};

// A screen or popup of a module: the clip of the same name, brought to life. It runs from its
// construction, shown or not.
class Screen : public Clip {
public:
    Screen(ModuleRoot& root, std::string_view symbol);

    ModuleRoot& root() const { return root_; }
    shell::Shell& shell() const { return root_.shell(); }
    shell::SoundController& sounds() const { return root_.soundController(); }
    engine::Random& random() const { return stage().random(); }

    void playSound(SoundId id) const { sounds().playSound(id); }
    void stopSound(SoundId id) const { sounds().stopSound(id); }
    int randomRange(int min, int max) const { return random().range(min, max); }

    // What a home or map button does: silence, the other module, and the click over its start.
    void leaveFor(Movie movie);

private:
    ModuleRoot& root_;
};

}  // namespace kit
