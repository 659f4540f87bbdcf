#pragma once

#include "kit/screen.h"

namespace kit {

// Carrying: one press lifts a thing, it follows the pointer, and another press puts it down.
class Carrier {
public:
    // With `hidesCursor` the carried thing stands in for the system's pointer.
    explicit Carrier(Screen& screen, bool hidesCursor = false)
        : screen_(screen), hidesCursor_(hidesCursor) {}

    // Raises it above its siblings and lets presses pass through it.
    void lift(Node& thing);
    // Parks it off the stage.
    void putDown();

    Node* carried() const { return carried_.get(); }
    bool carries(std::string_view name) const { return carried_ && carried_->name == name; }
    // Whether the pointer is within the box of that child of the screen.
    bool isOver(std::string_view area) const;

private:
    Screen& screen_;
    bool hidesCursor_;
    Ref<Node> carried_;
};

}  // namespace kit
