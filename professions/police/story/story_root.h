#pragma once

#include "kit/module_root.h"

namespace police_story {

class KXPoliceStory;

// The cut-scene that opens the police profession, as a module of its own.
class PoliceStory : public kit::ModuleOf<PoliceStory> {
public:
    using Screens = kit::Screens<KXPoliceStory>;

    PoliceStory(shell::Shell& shell, engine::Assets assets);

private:
    void startGame() override;
};

}  // namespace police_story
