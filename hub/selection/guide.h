#pragma once

#include "hub/selection/places.h"
#include "kit/character_holder.h"
#include "kit/wait.h"

namespace selection {

// Vinka on the map: her laugh, her prompts while the child looks, and the bubble with a place in
// it.
class Guide {
public:
    explicit Guide(kit::Screen& screen);

    kit::CharacterHolder& figure() { return figure_; }

    static std::vector<kit::Need> names(const std::string& screen);

    // She stands, and prompts after a while.
    void rest();
    // She ends it with a hint, unless she is laughing with somebody who ends it for her.
    void laugh(bool inCompany = false);
    void tick();

private:
    static kit::Roles<Guide> roles();
    void randomExpression();
    void laughingDone();
    void showBubble();

    kit::Screen& screen_;
    kit::CharacterHolder figure_;
    kit::Clip& bubble_;
    kit::Wait idle_{60};
    kit::Wait bubbleTime_{80};
    const Place* hint_ = &kPlaces.front();
    int loopCntrV_ = 0;
    bool inCompany_ = false;
    bool namesNextBubble_ = false;
};

}  // namespace selection
