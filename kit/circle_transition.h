#pragma once

#include "kit/screen.h"

namespace kit {

// Reveals a still of the incoming screen through a growing circle, over a still of the outgoing
// one. Then the real screen takes its place, at the bottom of the same parent.
class CircleTransition : public Node {
public:
    CircleTransition(engine::Owned<Node> outgoing, engine::Owned<Screen> incoming);

private:
    void ended() override { incoming_.reset(); }

    engine::Owned<Screen> incoming_;
    int frames_ = 0;
};

}  // namespace kit
