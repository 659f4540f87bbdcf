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

    static std::vector<kit::Need> names();

private:
    static kit::Roles<Visitors> roles();
    // Has Vinka answer, unless she is already saying her thanks.
    static kit::Does<Visitors> answer(std::string_view clip, kit::SoundId line = {});

    kit::DressUpScreen& screen_;
    kit::Wait& waiting_;
    kit::NoRepeatBag<std::string_view> otherChars_{"zido", "bunny", "rorir", "dizi"};
    int diziCnt_ = 0;
};

}  // namespace chef
