#pragma once

#include <map>

#include "kit/no_repeat_bag.h"
#include "kit/outfit.h"

namespace doctor {

// Vinka's answer to a garment.
struct Reaction {
    std::string_view clip;
    kit::SoundId sound;
};

// A full bag for each category. She turns nothing down until its first fill is used up.
std::map<kit::Slot, kit::NoRepeatBag<Reaction>> reactionBags();

}  // namespace doctor
