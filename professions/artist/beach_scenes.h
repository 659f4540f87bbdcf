#pragma once

#include "kit/role.h"
#include "kit/wait.h"

#include <string_view>

namespace artist {

class Step3_Artist;

// Dolphins, the falling coconut, the crab, the gull and the sniffing dog: one of them every 150
// frames, once Vinka has painted.
class BeachScenes {
public:
    explicit BeachScenes(Step3_Artist& beach);

    // What they ask of the pack on the beach, the screen `beach`.
    static std::vector<kit::Need> names(const std::string& beach);

    void start() { wait_.on = true; }
    void tick();

    void pokeCrab();
    void sendGullAway();
    // Has Vinka, and perhaps the dog, answer a scene, unless her end laugh has begun.
    void react(std::string_view vinka, std::string_view dog = {});

private:
    static kit::Roles<BeachScenes> gullRoles();
    static kit::Roles<BeachScenes> dolphinAndCoconutRoles();
    void callRandomAnim();

    Step3_Artist& beach_;
    kit::Wait wait_{150};
    int loopCntF_ = 0;  // of the frightened one
};

}  // namespace artist
