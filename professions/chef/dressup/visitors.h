#pragma once

#include "kit/dress_up_screen.h"
#include "kit/no_repeat_bag.h"
#include "kit/wait.h"

namespace chef {

// The cat, the bunny, the dog and the baby brother, who come by in turn while Vinka waits.
class Visitors {
public:
    Visitors(kit::DressUpScreen& screen, kit::Wait& waiting);

    void callOtherChars();

    // What it asks of the pack, on that screen.
    static std::vector<kit::Need> names(const std::string& screen);

private:
    static kit::Roles<Visitors> roles();
    // Has Vinka answer, unless she is already saying her thanks.
    static kit::Does<Visitors> answer(std::string_view clip, kit::SoundId line = {});

    kit::DressUpScreen& screen_;
    kit::Wait& waiting_;
    kit::NoRepeatBag<std::string_view> otherChars_;
    int diziCnt_ = 0;
};

}  // namespace chef
