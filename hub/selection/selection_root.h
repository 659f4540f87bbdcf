/*
 * Declares the root of the profession map, whose only screen is KXSelectionScreen; going back
 * stops the sound effects.
 */
#pragma once

#include "kit/module_root.h"

namespace selection {

class KXSelectionScreen;

// The module of the profession map.
class Selection_Plumdash : public kit::ModuleOf<Selection_Plumdash> {
public:
    using Screens = kit::Screens<KXSelectionScreen>;

    Selection_Plumdash(shell::Shell& shell, engine::Assets assets);

    void clearGraphics() override;
    void onBackPressed_Game() override { soundController().stopAllSoundEffects(); }

private:
    void startGame() override;
};

}  // namespace selection
