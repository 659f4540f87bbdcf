#pragma once

namespace kit {

// Counts display frames towards an idle scene, a hint or a gag.
struct Wait {
    int frames;
    bool on = false;
    int count = 0;

    void restart() {
        on = true;
        count = 0;
    }

    // Once a frame. True when the time is up; the count then starts again.
    bool tick() {
        if (!on || ++count < frames) return false;
        count = 0;
        return true;
    }

    // The same, but it switches itself off when the time is up.
    bool tickOnce() {
        if (!tick()) return false;
        on = false;
        return true;
    }
};

}  // namespace kit
