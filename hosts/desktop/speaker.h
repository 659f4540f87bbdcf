#pragma once

#include <SDL.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/mixer.h"

namespace hosts {

// The sound device, if there is one.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Tops the device's queue up to that many seconds; `mix` gives the samples.
    void feed(double lead, const std::function<void(std::span<float>)>& mix);

private:
    SDL_AudioDeviceID device_ = 0;
    std::vector<float> samples_;
};

}  // namespace hosts
