#pragma once

#include "kit/module_root.h"

namespace police_story {

// The cut-scene that opens the police profession, as a module of its own.
class PoliceStory : public kit::ModuleRoot {
public:
    PoliceStory(shell::Shell& shell, engine::Assets assets);

private:
    void startGame() override;
};

}  // namespace police_story
