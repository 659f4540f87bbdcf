#pragma once

#include "kit/character_holder.h"

namespace doctor {

// What Rorir gets up to during the dress-up, and how Vinka takes it. A stunt starts when the
// screen's `rorir` is sent to its first label.
class RorirStunts {
public:
    RorirStunts(kit::Screen& screen, kit::CharacterHolder& vinka);

    static kit::Roles<RorirStunts> roles();

    void show(std::string_view label) { screen_.clip("rorir").gotoAndStop(label); }

private:
    void vinkaReactionForRorir();
    void shock();
    void sayNo();
    void shakeTable();

    kit::Screen& screen_;
    kit::CharacterHolder& vinka_;
    int rorirCnt_ = 0;
    int barkCnt_ = 0;
};

}  // namespace doctor
