#pragma once

#include "kit/screen.h"
#include "professions/architect/sounds.h"

namespace architect {

// A mobile that sounds once when it is called, and then rattles until it is hushed.
class RingingPhone {
public:
    RingingPhone(kit::Screen& screen, std::string_view name)
        : screen_(screen), clip_(screen.clip(name)) {
        clip_.at(6, [this] { clip_.gotoAndPlay(2); });
    }

    void ring() {
        clip_.gotoAndPlay(2);
        screen_.playSound(SOUND_MOBILE);
    }
    void hush() { clip_.gotoAndStop(1); }

private:
    kit::Screen& screen_;
    kit::Clip& clip_;
};

}  // namespace architect
