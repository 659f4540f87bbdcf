#pragma once

#include "kit/module_root.h"
#include "kit/screen.h"
#include "kit/wait.h"

namespace architect::desk {

// Now and then a bubble with one of the things to try, or a hand on the drawing.
class Hints {
public:
    explicit Hints(kit::Screen& screen) : screen_(screen) {}

    // What the screen of that clip asks for them.
    static std::vector<kit::Need> names(const std::string& screen) {
        std::vector<engine::Frame> hints;
        for (int hint = 2; hint <= kHints; ++hint) hints.push_back(hint);
        return kit::childrenOf(screen, {{kBubble, {kAsks}}, {kHint, hints}, {kHand}});
    }

    void tick() {
        if (!next_.tick()) return;
        if (screen_.randomRange(1, 5) == 3) return screen_.clip(kHand).gotoAndStop(2);
        screen_.clip(kHint).gotoAndStop(screen_.randomRange(1, kHints));
        bubble().gotoAndPlay(kAsks);
    }

    void dismiss() {
        bubble().gotoAndStop(1);
        screen_.clip(kHand).gotoAndStop(1);
        next_.restart();
    }

private:
    static constexpr char kBubble[] = "bubbleV";
    static constexpr char kHint[] = "bubbleV.hint";
    static constexpr char kHand[] = "hand1";
    static constexpr int kAsks = 2;
    // The bubble's hints, one a frame.
    static constexpr int kHints = 9;

    kit::Clip& bubble() const { return screen_.clip(kBubble); }

    kit::Screen& screen_;
    kit::Wait next_{300, true};
};

}  // namespace architect::desk
