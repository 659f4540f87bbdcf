#pragma once

#include "kit/module_root.h"
#include "kit/screen.h"
#include "professions/architect/sounds.h"

namespace architect {

// A mobile that sounds once when it is called, and then rattles until it is hushed.
class RingingPhone {
public:
    // It rings from frame 2, and from 6 again until it is hushed.
    static constexpr int kRings = 2;
    static constexpr int kRattled = 6;

    // What a screen asks of its phone of that name.
    static kit::Child asked(std::string name) { return {std::move(name), {kRings, kRattled}}; }

    RingingPhone(kit::Screen& screen, std::string_view name)
        : screen_(screen), clip_(screen.clip(name)) {
        clip_.at(kRattled, [this] { clip_.gotoAndPlay(kRings); });
    }

    void ring() {
        clip_.gotoAndPlay(kRings);
        screen_.playSound(SOUND_MOBILE);
    }
    void hush() { clip_.gotoAndStop(1); }

private:
    kit::Screen& screen_;
    kit::Clip& clip_;
};

}  // namespace architect
