#pragma once

#include "engine/node.h"

namespace engine {

// What the stage holds on a node's behalf lasts until the node is removed or stops listening.
struct Lease {
    Ref<Node> owner;
    int generation = 0;

    bool valid() const;
};

// The one pointer that the game sees, made of the mouse and any number of fingers.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    // From the host. The newest finger has the pointer, and a wobble is not a move.
    void press(int64_t finger, Point point);
    void move(int64_t finger, Point point);
    void release(int64_t finger, Point point);
    // Ends the gesture under way with a release, but no click.
    void cancel();

    Point position() const { return position_; }
    bool isDown() const { return finger_.has_value(); }
    const Node* pressed() const { return pressed_.get(); }
    Node* target() const;

    // Reports the rest of this gesture, wherever on the stage it goes.
    void follow(Node& owner, std::function<void(Point)> moved, Action released);

    // Keeps a node's origin under the pointer, also between touches. There is one at a time.
    void attach(Node& node);
    void detach() { attached_ = {}; }
    Node* attached() const { return attached_.get(); }

    // Hides the system's cursor until it is shown again or `owner` is removed.
    void hideCursor(Node& owner) { cursorHider_ = owner; }
    void showCursor() { cursorHider_ = {}; }
    bool cursorHidden() const { return static_cast<bool>(cursorHider_); }

private:
    struct Follower {
        Lease lease;
        std::function<void(Point)> moved;
        Action released;
    };

    void pressNow(int64_t finger, Point point);
    void moveNow(int64_t finger, Point point);
    void releaseNow(int64_t finger, Point point);
    void moveTo(Point point);
    void lift(bool mayClick);
    void dispatch(Node::Event event, Node* target);

    Stage& stage_;
    Point position_;
    std::optional<int64_t> finger_;
    std::vector<int64_t> restingFingers_;
    bool dragging_ = false;
    Ref<Node> pressed_;
    Ref<Node> attached_;
    Ref<Node> cursorHider_;
    std::vector<Follower> followers_;
};

}  // namespace engine
