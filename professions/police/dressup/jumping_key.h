#pragma once

#include "professions/police/police_root.h"

namespace police {

class KXPoliceProffession;

// The key on the ground jumps until the child catches it, which makes Vinka laugh.
class JumpingKey {
public:
    explicit JumpingKey(KXPoliceProffession& screen);

    static std::vector<kit::Need> names();

    bool isOut() const { return key() != nullptr; }
    void startJumping();
    // Before a swap: her laugh is heard no longer than it is seen.
    void hushLaugh();

private:
    static kit::Roles<JumpingKey> roles();
    static kit::Roles<JumpingKey> keyRoles();

    // Every clip of Vinka's has a key of its own. Null if something else is on the ground.
    Clip* key() const;
    void jump();
    void landed();
    void caught();
    void stopKey();

    KXPoliceProffession& screen_;
    bool isKeyJumping_ = false;
    int loopCntr_ = 0;
};

}  // namespace police
