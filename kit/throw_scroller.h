#pragma once

#include <cmath>

#include "kit/screen.h"

namespace kit {

// Lets the child drag a long thing along one axis and throw it. It rests between 0 and minus the
// length by which it overhangs its window; beyond that it follows the finger at half the distance.
class ThrowScroller {
public:
    struct Setup {
        engine::Property axis = engine::Property::x;
        float window = engine::kStage.width;
        // Measures the distance from the newest sample, though the time from the one before: a
        // gentler throw.
        bool gentle = false;
        // A move that would take it to one of these, or beyond, is not followed.
        float dragMin = -INFINITY;
        float dragMax = INFINITY;
        engine::Throw glide;  // its velocity and limits are filled in at the release
    };

    // It must live as long as `content`, or be given the next through `scroll`.
    explicit ThrowScroller(const Setup& setup) : setup_(setup) {}
    ThrowScroller(const ThrowScroller&) = delete;

    // After each move of a drag, at its release, and when a glide has run to its end.
    Action onMoved, onReleased, onRest;

    // Presses count only while `enabled` says so.
    void scroll(Node& content, std::function<bool()> enabled = {});
    // False from a drag of more than 5 units until its glide has ended: a click then picks nothing.
    bool canClk() const { return canClk_; }

private:
    struct Sample {
        float place = 0;
        int64_t time = 0;
    };

    float along(Point point) const {
        return setup_.axis == engine::Property::x ? point.x : point.y;
    }
    float overlap(const Node& content) const;
    void press(Node& content, Point point);
    void drag(Node& content, Point point);
    void release(Node& content);

    Setup setup_;
    bool canClk_ = true;
    float startPos_ = 0;  // whole units
    float offset_ = 0;
    Sample newest_;
    Sample older_;
};

}  // namespace kit
