#include "kit/throw_scroller.h"

namespace kit {
namespace {

constexpr int kTapDistance = 5;
constexpr int kSampleMilliseconds = 50;

}  // namespace

void ThrowScroller::scroll(Node& content, std::function<bool()> enabled) {
    // A glide that ended with the last content never completed.
    canClk_ = true;
    content.onPress([this, &content, enabled](const PointerEvent& event) {
        if (!enabled || enabled()) press(content, event.position);
    });
}

float ThrowScroller::overlap(const Node& content) const {
    const engine::Rect bounds = content.bounds();
    return std::max(0.f, along({bounds.right(), bounds.bottom()}) - setup_.window);
}

void ThrowScroller::press(Node& content, Point point) {
    const float place = along(content.position());
    content.dropTweens();
    startPos_ = std::trunc(place);
    offset_ = along(point) - place;
    newest_ = older_ = {place, content.stage().milliseconds()};
    content.stage().pointer().follow(
        content,
        [this, &content](Point to) {
            drag(content, to);
            if (onMoved) onMoved();
        },
        [this, &content] { release(content); });
}

void ThrowScroller::drag(Node& content, Point point) {
    float& place = valueOf(content, setup_.axis);
    // Judged before this move is applied, by whole units. Kept in floats: a drag may take it
    // further than an int reaches.
    canClk_ = std::abs(std::trunc(place) - startPos_) <= kTapDistance;

    const float wish = along(point) - offset_;
    if (wish <= setup_.dragMin || wish >= setup_.dragMax) return;
    place = (wish + std::clamp(wish, -overlap(content), 0.f)) / 2;

    const int64_t now = content.stage().milliseconds();
    // Where the content is, not where the finger wishes it: beyond an end they part, and a
    // fling past that end must not come out as a throw the other way.
    if (now - older_.time > kSampleMilliseconds) older_ = std::exchange(newest_, {place, now});
}

void ThrowScroller::release(Node& content) {
    const float distance = along(content.position()) - (setup_.gentle ? newest_ : older_).place;
    const auto elapsed = static_cast<float>(content.stage().milliseconds() - older_.time) / 1000;

    engine::Throw glide = setup_.glide;
    glide.velocity = elapsed > 0 ? distance / elapsed : 0;
    glide.min = -overlap(content);
    content.glide(setup_.axis, glide).then([this] {
        canClk_ = true;
        if (onRest) onRest();
    });
    if (onReleased) onReleased();
}

}  // namespace kit
