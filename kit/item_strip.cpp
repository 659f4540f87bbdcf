/*
 * Shows one category of items at a time in a row that slides up from the bottom. A turn sends the
 * old row down, removes it and only then builds the next, with `canPick_` shut throughout.
 */
#include "kit/item_strip.h"

namespace kit {
namespace {

Tween& slide(Node& node, const engine::Goal& goal) {
    return node.tween(goal, 0.5f, Ease::cubicOut);
}

}  // namespace

ItemStrip::ItemStrip(Screen& screen, bool& canPick, std::vector<Category> categories,
                     SoundId appearSound, bool gentleThrow)
    : screen_(screen),
      canPick_(canPick),
      categories_(std::move(categories)),
      appearSound_(appearSound),
      scroller_({.gentle = gentleThrow}) {}

void ItemStrip::open() {
    slide(screen_.child("btnBack"), {.x = 25});
    slide(screen_.child("btnN"), {.x = 453.7f});
    appearSubPannel();
}

void ItemStrip::turn(int step) {
    // The size is added first so that a step back from 0 wraps: with 5 categories, (0 + 5 - 1) % 5
    // is 4. The list must not be empty.
    current_ = (current_ + categories_.size() + step) % categories_.size();
    // `current_` already names the new category while the old row is still leaving, so a tap on
    // that row must not be read.
    canPick_ = false;
    slide(*row_, {.y = 836.6f});
    slide(screen_.child("subContainer"), {.y = 836.6f}).then([this] {
        row_.remove();
        appearSubPannel();
    });
}

void ItemStrip::appearSubPannel() {
    // Just above its backing, so that it passes under the arrows.
    Node& backing = screen_.child("subContainer");
    Node& row =
        backing.parent()->add(engine::make<Node>(screen_.stage(), "mc2"), backing.index() + 1);
    row.add<Clip>(screen_.assets(), currentSelection().strip);
    row.y = 850;
    row_ = row;
    scroller_.scroll(row, [this] { return canPick_; });

    canPick_ = false;
    slide(row, {.y = 700}).then([this] { canPick_ = true; });
    slide(backing, {.y = 681.6f});
    screen_.playSound(appearSound_);
}

}  // namespace kit
