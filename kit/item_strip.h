#pragma once

#include "kit/outfit.h"
#include "kit/throw_scroller.h"

namespace kit {

// The row of item buttons at the bottom of a dress-up, one category at a time. It uses the screen's
// `subContainer`, `btnBack` and `btnN`, and puts the row in a child named `mc2`.
class ItemStrip {
public:
    // `canPick` is the screen's gate for input: it is shut while a row comes or goes.
    ItemStrip(Screen& screen, bool& canPick, std::vector<Category> categories, SoundId appearSound,
              bool gentleThrow);

    const std::vector<Category>& categories() const { return categories_; }
    const Category& currentSelection() const { return categories_[current_]; }
    // Whether a click on an item is a pick, and not the end of a drag.
    bool takesPicks() const { return scroller_.canClk(); }

    // Brings the first row in, and the arrows with it.
    void open();
    // Changes to the next (1) or the previous (-1) category of the ring.
    void turn(int step);

private:
    void appearSubPannel();

    Screen& screen_;
    bool& canPick_;
    std::vector<Category> categories_;
    SoundId appearSound_;
    ThrowScroller scroller_;
    size_t current_ = 0;
    Ref<Node> row_;
};

}  // namespace kit
