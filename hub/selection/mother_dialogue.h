#pragma once

#include "hub/selection/guide.h"

namespace selection {

// The mother asks Vinka about the profession that she has just finished.
class MotherDialogue {
public:
    // `over` is called as the mother turns to go.
    MotherDialogue(kit::Screen& screen, Guide& guide, kit::Action over);

    void start();

    static std::vector<kit::Need> names(const std::string& screen);

private:
    static kit::Roles<MotherDialogue> momRoles();
    static kit::Roles<MotherDialogue> vinkaRoles();
    static kit::Does<MotherDialogue> turn(const char* vinkaClip, const char* momClip);
    static kit::Does<MotherDialogue> say(kit::SoundId Place::*line);
    void bothLaugh();
    void goMom();

    kit::Screen& screen_;
    Guide& guide_;
    kit::CharacterHolder mom_;
    kit::Action over_;
    int loopCntrM_ = 0;
};

}  // namespace selection
