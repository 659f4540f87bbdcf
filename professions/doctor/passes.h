#pragma once

#include "kit/role.h"

namespace doctor {

// How most of the doctor's clips loop: round the whole timeline, counting at `frame`. A clip that
// is cut short leaves its count for the next time.
inline kit::Ending passes(int frame, int count, int& counter) {
    return kit::loop(frame, count, counter).runningOn().resetting();
}

template <class Self>
kit::EndingOf<Self> passes(int frame, int count, int Self::*counter) {
    return kit::loop(frame, count, counter).runningOn().resetting();
}

}  // namespace doctor
