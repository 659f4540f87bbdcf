#pragma once

#include "kit/character_holder.h"

namespace doctor {

// What Rorir gets up to during the dress-up, and how Vinka takes it. A stunt starts when the
// screen's `rorir` is sent to its first label.
class RorirStunts {
public:
    enum class Stunt { pullSheet, bark, pushTrolley };

    RorirStunts(kit::Screen& screen, kit::CharacterHolder& vinka);

    // What it asks of the pack on a screen of that symbol.
    static std::vector<kit::Need> names(const std::string& screen);

    void start(Stunt stunt);
    void rest();

private:
    static kit::Roles<RorirStunts> roles();
    void show(std::string_view label) { screen_.clip(kRorir).gotoAndStop(label); }
    void vinkaReactionForRorir();
    void shock();
    void sayNo();

    static constexpr char kRorir[] = "rorir";

    kit::Screen& screen_;
    kit::CharacterHolder& vinka_;
    int rorirCnt_ = 0;
    int barkCnt_ = 0;
};

}  // namespace doctor
