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

    // The meter's readings, which it shows on that screen as it counts up.
    static std::vector<kit::Need> names(const std::string& screen) {
        std::vector<engine::Frame> readings;
        for (int degrees = 1; degrees <= kDegrees; ++degrees) readings.push_back(reading(degrees));
        return {{screen, kText, readings}};
    }

    void start() { step_.on = true; }

    // Once a frame. True as the last reading shows.
    bool tick() {
        if (!step_.tick()) return false;
        screen_.clip(kText).gotoAndStop(reading(++degrees_));
        screen_.playSound(SOUND_COUNTDOWN);
        if (degrees_ < kDegrees) return false;
        degrees_ = 0;
        step_.on = false;
        return true;
    }

private:
    static constexpr char kText[] = "meter.feverText";
    static constexpr int kDegrees = 2;  // above 100

    static std::string reading(int degrees) { return "fever" + std::to_string(100 + degrees); }

    kit::Screen& screen_;
    kit::Wait step_;
    int degrees_ = 0;
};

}  // namespace doctor
