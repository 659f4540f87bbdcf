/*
 * Puts up the one screen of the profession map and starts its music at a lower volume; clearing
 * the graphics also stops every sound in the mixer.
 */
#include "hub/selection/selection_root.h"

#include "hub/selection/selection_screen.h"

namespace selection {

Selection_Plumdash::Selection_Plumdash(shell::Shell& shell, engine::Assets assets)
    : ModuleOf(shell, assets) {}

namespace {

// Softer than elsewhere, under all the talk.
constexpr int kMapMusicVolume = 60;

}  // namespace

void Selection_Plumdash::clearGraphics() {
    ModuleRoot::clearGraphics();
    stage().mixer().stopAll();
}

void Selection_Plumdash::startGame() {
    add<KXSelectionScreen>(*this);
    checkSound(kMapMusicVolume);
    soundController().playMusic(MUSIC_SELECTION);
}

}  // namespace selection
