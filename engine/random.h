#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace engine {

// The game's one source of chance. It gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint32_t seed) : generator_(seed) {}

    // From 0 up to, but not including, 1.
    double fraction() { return generator_() / 4294967296.0; }

    // From `min` to `max`, both included.
    int range(int min, int max) { return min + static_cast<int>(fraction() * (max - min + 1)); }

    const auto& pick(const auto& choices) {
        return *std::next(std::begin(choices), range(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
