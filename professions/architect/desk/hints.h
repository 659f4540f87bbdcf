#pragma once

#include "kit/screen.h"
#include "kit/wait.h"

namespace architect::desk {

// Now and then a bubble with one of the things to try, or a hand on the drawing.
class Hints {
public:
    explicit Hints(kit::Screen& screen) : screen_(screen) {}

    void tick() {
        if (!next_.tick()) return;
        if (screen_.randomRange(1, 5) == 3) return screen_.clip("hand1").gotoAndStop(2);
        screen_.clip("bubbleV.hint").gotoAndStop(screen_.randomRange(1, 9));
        screen_.clip("bubbleV").gotoAndPlay(2);
    }

    void dismiss() {
        screen_.clip("bubbleV").gotoAndStop(1);
        screen_.clip("hand1").gotoAndStop(1);
        next_.restart();
    }

private:
    kit::Screen& screen_;
    kit::Wait next_{300, true};
};

}  // namespace architect::desk
