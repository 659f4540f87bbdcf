#pragma once

#include <cstddef>
#include <optional>

namespace hosts {

// Fits the game's fixed steps, and the sound queued ahead of them, to a screen's real time.
class Pacer {
public:
    // How many steps to run now. After a long stall the game goes on from where it was.
    int stepsDue(double seconds);
    // The game stands still until the next call, and goes on from there with nothing made up.
    void pause();

    // How far ahead sound must be queued to outlast the coming drawing, in seconds. More would
    // only delay the answer to the next touch.
    double soundLead(size_t texelsToDecode) const;

private:
    std::optional<double> last_;
    double owed_ = 0;       // steps
    double slowFrame_ = 0;  // the longest of the recent frames, in seconds
};

}  // namespace hosts
