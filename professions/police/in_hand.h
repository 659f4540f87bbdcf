#pragma once

#include "kit/outfit.h"

namespace police {

// In the order of the strip.
enum class InHand { nothing, baton, phone, handcuffs, torch, binoculars, rope };

inline InHand inHand(const kit::Outfit& outfit) {
    const std::string& label = outfit[kit::Slot::rhs].label;
    return label.starts_with("fr_rhs") ? static_cast<InHand>(label.back() - '0') : InHand::nothing;
}

}  // namespace police
