#include "professions/artist/intro_screen.h"

#include "professions/artist/exit_door.h"

namespace artist {

IntroScreen::IntroScreen(ArtistDressup& root, std::string_view symbol, int idleFrames)
    : Screen(root, symbol),
      artist_(root),
      vinka_(*this, "vinkaMC"),
      dog_(*this, "dogMC"),
      idle_{idleFrames} {
    vinka_.beforeSwap = [this] { idle_.count = 0; };
    onFrame([this] {
        if (idle_.tickOnce()) randomExpression();
    });
}

void IntroScreen::showBubble(std::string_view hint) {
    clip("bubbleV.hint").gotoAndStop(hint);
    clip("bubbleV").gotoAndPlay(2);
}

void IntroScreen::goHome(std::string_view pose) {
    idle_.on = false;
    vinka_.show(pose);
    closeExitDoor(*this, [this] { leaveFor(kit::Movie::menu); });
}

}  // namespace artist
