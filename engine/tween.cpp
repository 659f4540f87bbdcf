/*
 * Moves node properties towards their goals, one stage step at a time. Each start call turns its
 * goal into moves that point straight at the node's floats, and add puts them in a list. Every
 * step first lets tweens that are due take over their properties, then advances the running ones,
 * and only at the end removes those that are over or whose node is gone. Since nothing leaves the
 * list before that, completion handlers may start, drop or finish tweens in the midst of a step.
 */
#include "engine/tween.h"

#include "engine/stage.h"

namespace engine {
namespace {

constexpr Ease kThrowEase = Ease::strongOut;
constexpr float kThrowStartSlope = 5;  // of that easing, so that the glide starts at the velocity
constexpr float kSpringBackSeconds = 0.35f;
// That easing takes a long while over its last half unit: a glide that looks still is over, and
// completes.
constexpr float kThrowRestDistance = 0.5f;

}  // namespace

Tween& Tween::delayed(float seconds) {
    // Half a second gives -30: thirty steps bring it to 0, and the first movement comes on the
    // step after.
    elapsed_ = -stepsIn(seconds);
    return *this;
}

Tween& Tween::then(Action done) {
    done_ = std::move(done);
    return *this;
}

Tween& Tweens::start(Node& target, const Goal& goal, float seconds, Ease ease) {
    std::vector<Tween::Move> moves;
    const auto move = [&](float& value, std::optional<float> to) {
        if (to) moves.push_back({&value, *to});
    };
    move(target.x, goal.x);
    move(target.y, goal.y);
    move(target.rotation, goal.rotation);
    // An axis with a goal of its own ignores the common scale.
    move(target.scaleX, goal.scaleX ? goal.scaleX : goal.scale);
    move(target.scaleY, goal.scaleY ? goal.scaleY : goal.scale);
    move(target.alpha, goal.alpha);
    move(target.blur.x, goal.blurX);
    move(target.blur.y, goal.blurY);
    move(target.tint, goal.tint);
    return add(target, std::move(moves), seconds, ease);
}

Tween& Tweens::start(Node& target, Property property, const Throw& thrown) {
    float& value = valueOf(target, property);
    const float speed = std::abs(thrown.velocity);
    const auto limited = [&](float seconds) {
        return std::clamp(seconds, thrown.minDuration, thrown.maxDuration);
    };

    float seconds = limited(speed / thrown.resistance);
    // The easing starts at five times its average speed, so the distance is a fifth of velocity
    // times time. At 600 units a second and a resistance of 300, that is 2 seconds and 240 units.
    const float freeEnd = value + thrown.velocity * seconds / kThrowStartSlope;
    const float end = std::clamp(freeEnd, thrown.min, thrown.max);
    if (end != freeEnd) {
        // True only if the limit lies ahead, between the value and the free end. The products make
        // this hold for either direction, and a speed of 0 fails it, so the division below never
        // sees one.
        const bool headsForEnd =
            (end - value) * thrown.velocity > 0 && (end - value) * (freeEnd - end) > 0;
        // The time that keeps the starting velocity over the shortened way: 60 units at 600 a
        // second take 0.5 seconds. A value that starts beyond its limits springs back instead.
        const float untilEnd = headsForEnd    ? std::abs(end - value) * kThrowStartSlope / speed
                               : end == value ? 0
                                              : kSpringBackSeconds;
        seconds = limited(untilEnd + thrown.overshootTolerance);
    }
    Tween& tween = add(target, {{&value, end}}, seconds, kThrowEase);
    tween.restsWithin_ = kThrowRestDistance;
    return tween;
}

Tween& Tweens::add(Node& target, std::vector<Tween::Move> moves, float seconds, Ease ease) {
    Tween& tween = tweens_.emplace_back();
    tween.target_ = target;
    tween.moves_ = std::move(moves);
    tween.ease_ = ease;
    // At least one step, as advance divides by this.
    tween.steps_ = std::max(1, stepsIn(seconds));
    return tween;
}

void Tweens::begin(Tween& tween) {
    tween.started_ = true;
    for (Tween::Move& move : tween.moves_) {
        // Read at the start and not when the tween was made, so a delayed one sets out from
        // wherever the value is by then.
        move.from = *move.value;
        for (Tween& older : tweens_) {
            if (&older == &tween || !older.started_) continue;
            const auto taken =
                std::erase_if(older.moves_, [&](auto& m) { return m.value == move.value; });
            // A tween that never had a move is not ended here: it runs its time and completes.
            if (taken > 0 && older.moves_.empty()) older.over_ = true;
        }
    }
}

void Tweens::advance(Tween& tween, int elapsed) {
    tween.elapsed_ = elapsed;
    if (elapsed <= 0) return;
    if (!tween.started_) begin(tween);

    const float share = eased(tween.ease_, static_cast<float>(elapsed) / tween.steps_);
    const auto placed = [share](const Tween::Move& move) {
        return move.from + (move.to - move.from) * share;
    };
    tween.over_ = elapsed >= tween.steps_ ||
                  (tween.restsWithin_ > 0 &&
                   std::all_of(tween.moves_.begin(), tween.moves_.end(), [&](const auto& move) {
                       return std::abs(move.to - placed(move)) < tween.restsWithin_;
                   }));
    for (const Tween::Move& move : tween.moves_) {
        *move.value = tween.over_ ? move.to : placed(move);
    }
    // Comes last, with over_ already set, so a handler that drops or finishes this node's tweens
    // does not reach this one again.
    if (tween.over_ && tween.done_) tween.done_();
}

void Tweens::forEach(const Node* target, const std::function<void(Tween&)>& visit) {
    auto tween = tweens_.begin();
    // New tweens join at the back, so the count taken beforehand leaves them out.
    for (size_t left = tweens_.size(); left > 0; --left, ++tween) {
        const Node* node = tween->target_.get();
        if (!tween->over_ && node && (!target || node == target)) visit(*tween);
    }
}

void Tweens::drop(const Node* target) {
    forEach(target, [](Tween& tween) { tween.over_ = true; });
}

void Tweens::finish(const Node* target) {
    // Jumping to the last step also starts a tween that still waits out its delay.
    forEach(target, [this](Tween& tween) { advance(tween, tween.steps_); });
}

bool Tweens::moves(const Node& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return !t.over_ && t.target_.get() == &target; });
}

void Tweens::step() {
    // Takeovers come first, so that a replaced tween cannot complete on its successor's first step.
    forEach(nullptr, [this](Tween& tween) {
        if (!tween.started_ && tween.elapsed_ >= 0) begin(tween);
    });
    forEach(nullptr, [this](Tween& tween) { advance(tween, tween.elapsed_ + 1); });
    tweens_.remove_if([](const Tween& tween) { return tween.over_ || !tween.target_; });
}

}  // namespace engine
