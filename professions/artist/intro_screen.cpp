/*
 * Runs what both introductions have in common: the frame tick counts the idle wait, and when that
 * falls due the derived screen chooses a fidget.
 */
#include "professions/artist/intro_screen.h"

#include "professions/artist/exit_door.h"

namespace artist {

IntroScreen::IntroScreen(ArtistDressup& root, std::string_view symbol, int idleFrames)
    : Screen(root, symbol), artist_(root), vinka_(*this), dog_(*this, "dogMC"), idle_{idleFrames} {
    // A new pose sets the count back, so the next fidget is timed from the last change.
    vinka_.beforeSwap = [this] { idle_.count = 0; };
    onFrame([this] {
        if (idle_.tickOnce()) randomExpression();
    });
}

std::vector<kit::Need> IntroScreen::names(const std::string& symbol,
                                          std::vector<engine::Frame> hints) {
    std::vector<kit::Need> rows = kit::childrenOf(
        symbol, {kit::CharacterHolder::asked(), {"dogMC", {}, 1, true}, {"bubbleV", {2}}});
    kit::add(rows, kit::hintNames(symbol, kHint, hints));
    kit::add(rows, exitDoorNames());
    return rows;
}

void IntroScreen::showBubble(std::string_view hint) {
    clip(kHint).gotoAndStop(hint);
    clip("bubbleV").gotoAndPlay(2);
}

void IntroScreen::goHome(std::string_view pose) {
    // Stopped first, or a fidget could replace the pose while the door closes.
    idle_.on = false;
    vinka_.show(pose);
    closeExitDoor(*this, [this] { leaveFor(kit::Movie::menu); });
}

}  // namespace artist
