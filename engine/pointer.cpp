/*
 * Turns presses, moves and releases of several fingers into node events for one pointer. Each
 * entry point runs its work inside the stage's `shield`, and `press`, `release` and `cancel` all
 * end a running gesture through `lift`. Handlers and followers are called through leases, so one
 * whose owner stopped listening midway is skipped.
 */
#include "engine/pointer.h"

#include "engine/stage.h"

namespace engine {
namespace {

constexpr float kWobble = 4;

}  // namespace

Node* Pointer::target() const {
    return stage_.root().targetAt(position_);
}

void Pointer::press(int64_t finger, Point point) {
    stage_.shield([&] { pressNow(finger, point); });
}

void Pointer::move(int64_t finger, Point point) {
    stage_.shield([&] { moveNow(finger, point); });
}

void Pointer::release(int64_t finger, Point point) {
    stage_.shield([&] { releaseNow(finger, point); });
}

void Pointer::cancel() {
    stage_.shield([&] {
        if (finger_) lift(false);
    });
}

void Pointer::pressNow(int64_t finger, Point point) {
    // The finger that loses the pointer rests: its moves are ignored until it is released, even
    // once the newer finger is up. Erasing `finger` next lets a finger pressed twice keep the
    // pointer.
    if (finger_) restingFingers_.push_back(*finger_);
    std::erase(restingFingers_, finger);
    if (finger_) lift(false);

    finger_ = finger;
    dragging_ = false;
    moveTo(point);
    pressed_ = target();
    dispatch(Node::Event::press, pressed_.get());
}

void Pointer::moveNow(int64_t finger, Point point) {
    const bool resting = std::count(restingFingers_.begin(), restingFingers_.end(), finger) > 0;
    if (resting || (finger_ && finger != *finger_)) return;
    // `position_` stays at the press until a drag starts, so small steps add up: from x 10, 13 is
    // ignored and 14 starts the drag.
    if (finger_ && !dragging_ && (point - position_).length() < kWobble) return;

    dragging_ = isDown();
    moveTo(point);
    dispatch(Node::Event::move, target());
    // Iterates over a copy, as a callback may call `follow` and grow the vector.
    for (const Follower& follower : std::vector(followers_)) {
        if (follower.lease.valid() && follower.moved) follower.moved(point);
    }
}

void Pointer::releaseNow(int64_t finger, Point point) {
    std::erase(restingFingers_, finger);
    if (finger_ != finger) return;
    if (dragging_ || (point - position_).length() >= kWobble) moveTo(point);
    lift(true);
}

void Pointer::lift(bool mayClick) {
    // State is cleared before any handler runs, so handlers see the pointer up.
    finger_.reset();
    const Ref<Node> pressed = std::exchange(pressed_, {});
    Node* const under = target();
    dispatch(Node::Event::release, under);
    for (const Follower& follower : std::exchange(followers_, {})) {
        if (follower.lease.valid() && follower.released) follower.released();
    }
    // `under` was found before the release handlers ran, so what they move cannot change what is
    // clicked.
    if (mayClick && pressed.get() == under) dispatch(Node::Event::click, under);
}

void Pointer::follow(Node& owner, std::function<void(Point)> moved, Action released) {
    followers_.push_back({{owner, owner.listening_}, std::move(moved), std::move(released)});
}

void Pointer::attach(Node& node) {
    attached_ = node;
    moveTo(position_);
}

void Pointer::moveTo(Point point) {
    position_ = point;
    if (attached_ && attached_->parent()) attached_->moveTo(attached_->parent()->fromStage(point));
}

void Pointer::dispatch(Node::Event event, Node* target) {
    // The path and its listeners are fixed first: handlers rebuild the tree.
    std::vector<std::pair<Lease, PointerHandler>> handlers;
    for (Node* node = target; node; node = node->parent()) {
        for (const Node::Listener& listener : node->listeners_) {
            if (listener.event == event)
                handlers.push_back({{node, node->listening_}, listener.handler});
        }
    }
    for (const auto& [lease, handler] : handlers) {
        if (lease.valid()) handler({*target, position_});
    }
}

bool Lease::valid() const {
    return owner && owner->listening_ == generation;
}

}  // namespace engine
