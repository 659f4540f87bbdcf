#pragma once

#include "kit/screen.h"
#include "kit/wait.h"
#include "professions/doctor/sounds.h"

namespace doctor {

// The screen's `meter`, counting up to 102 with a tick for each degree.
class FeverReading {
public:
    FeverReading(kit::Screen& screen, int framesPerDegree)
        : screen_(screen), step_{framesPerDegree} {}

    void start() { step_.on = true; }

    // Once a frame. True as the last reading shows.
    bool tick() {
        if (!step_.tick()) return false;
        screen_.clip("meter.feverText").gotoAndStop("fever" + std::to_string(100 + ++degrees_));
        screen_.playSound(SOUND_COUNTDOWN);
        if (degrees_ < 2) return false;
        degrees_ = 0;
        step_.on = false;
        return true;
    }

private:
    kit::Screen& screen_;
    kit::Wait step_;
    int degrees_ = 0;
};

}  // namespace doctor
