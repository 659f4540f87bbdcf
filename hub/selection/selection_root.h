#pragma once

#include "kit/module_root.h"

namespace selection {

// The module of the profession map.
class Selection_Plumdash : public kit::ModuleRoot {
public:
    Selection_Plumdash(shell::Shell& shell, engine::Assets assets);

    void clearGraphics() override;
    void onBackPressed_Game() override { soundController().stopAllSoundEffects(); }

private:
    void startGame() override;
};

}  // namespace selection
