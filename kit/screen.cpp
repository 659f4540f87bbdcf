/*
 * Sets up a screen over its clip and handles leaving for another module.
 */
#include "kit/screen.h"

namespace kit {

Screen::Screen(ModuleRoot& root, std::string_view symbol)
    : Clip(root.assets(), symbol), root_(root) {
    stage().host().trace("screen", symbol);
}

void Screen::leaveFor(Movie movie) {
    sounds().stopAllSoundEffects();
    root_.loadGameThroughTemplate(movie);
    // Comes after stopAllSoundEffects, which would otherwise silence the click.
    playSound(kClick);
}

}  // namespace kit
