#pragma once

#include <optional>
#include <string_view>

#include "kit/wait.h"

namespace architect {

// Vinka's idle expressions, which come in a fixed turn.
class Impatience {
public:
    explicit Impatience(kit::Wait wait) : wait(wait) {}

    kit::Wait wait;

    // Once a frame. Gives the expression that is due, and then waits to be switched on again.
    std::optional<std::string_view> tick() {
        if (!wait.tickOnce()) return std::nullopt;
        return kTurn[shown_++ % std::size(kTurn)];
    }

private:
    static constexpr std::string_view kTurn[] = {"Knock", "BeQuick", "Waiting", "Hurryup"};

    size_t shown_ = 0;
};

}  // namespace architect
