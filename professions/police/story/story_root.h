#pragma once

#include "kit/module_root.h"

namespace police_story {

// The cut-scene that opens the police profession, as a module of its own.
class PoliceStory : public kit::ModuleRoot {
public:
    using ModuleRoot::ModuleRoot;

private:
    void startGame() override;
};

}  // namespace police_story
