#include "hosts/pacing/pacer.h"

#include "engine/stage.h"

namespace hosts {
namespace {

constexpr double kLongestCatchUp = 0.25;
constexpr double kLeastLead = 0.07;
constexpr double kMostLead = 0.6;
constexpr double kSecondsPerTexel = 1e-7;  // on a slow phone

}  // namespace

int Pacer::stepsDue(double seconds) {
    const double elapsed = std::clamp(seconds - last_.value_or(seconds), 0.0, kLongestCatchUp);
    last_ = seconds;
    slowFrame_ = std::max(elapsed, slowFrame_ * (1 - 2 * elapsed));

    const double passed = elapsed * engine::kStepsPerSecond;
    owed_ += passed;
    // On a screen at the game's own rate, jitter must not turn into frames of no step and of two.
    const bool inTime = std::abs(passed - 1) < 0.3 && std::abs(owed_ - 1) < 0.9;
    const int steps = inTime ? 1 : std::max(0, static_cast<int>(std::lround(owed_)));
    owed_ -= steps;
    return steps;
}

void Pacer::pause() {
    last_.reset();
    owed_ = 0;
}

double Pacer::soundLead(size_t texelsToDecode) const {
    const double lead = std::max(kLeastLead, 1.5 * slowFrame_) + texelsToDecode * kSecondsPerTexel;
    return std::min(lead, kMostLead);
}

}  // namespace hosts
