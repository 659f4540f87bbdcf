#pragma once

#include "kit/character_holder.h"
#include "kit/no_repeat_bag.h"
#include "kit/wait.h"

namespace chef {

// What Vinka does in the kitchen when she is kept waiting.
class Fidgets {
public:
    // Each of them ends in `rest`.
    Fidgets(kit::Screen& screen, kit::CharacterHolder& vinka, const kit::Action& rest);

    static kit::Roles<Fidgets> roles();

    void start() { waiting_.on = true; }
    void postpone() { waiting_.count = 0; }

private:
    struct Fidget {
        std::string_view clip;
        kit::SoundId line;
    };

    kit::Action rest_;
    kit::Wait waiting_{80};
    kit::NoRepeatBag<Fidget> waitExpressions_;
    int passes_ = 0;  // a fidget that is cut short leaves its count to the next
};

}  // namespace chef
