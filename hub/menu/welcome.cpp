/*
 * Joins the intro, the settings panel and the root into the main menu. A click goes first to Skip,
 * then, once the intro lets the child pick, to the control of that name. Leaving the menu is left
 * to the root.
 */
#include "hub/menu/welcome.h"

#include "hub/menu/sounds.h"

namespace menu {

using namespace kit;

std::vector<Need> KXWelcome::names() {
    std::vector<Need> rows = Intro::names(kSymbol);
    kit::add(rows, SettingsPanel::names(kSymbol));
    return rows;
}

KXWelcome::KXWelcome(Welcome_Plumdash& root)
    : Screen(root, kSymbol), menu_(root), intro_(*this, root.welcomeCreation()) {
    onClick([this](const PointerEvent& event) { handleClick(event); });
}

void KXWelcome::handleClick(const PointerEvent& event) {
    // Tested ahead of canPick(), since Skip has to work while the intro still holds the other
    // controls back.
    if (event.is("btnSkip")) {
        playSound(SOUND_CLICK);
        intro_.showWelcomeDirect();
    } else if (intro_.canPick() && useControl(event)) {
        // Last, since most controls silence the effects.
        playSound(SOUND_CLICK);
    }
}

bool KXWelcome::useControl(const PointerEvent& event) {
    if (event.is("btnPlay")) {
        menu_.handOver(Movie::selection);
    } else if (event.is("btnGallery")) {
        menu_.handOver(Movie::gallery);
    } else if (event.is("btnSetting")) {
        settings_.slideOut();
    } else if (event.is("btnCredits")) {
        menu_.createCreditScreen();
    } else if (event.is("btnParents")) {
        menu_.createParentScreen();
    } else if (event.is("btnRateUs")) {
        menu_.createRateUs();
    } else if (event.is("btnMoreGames")) {
        shell().links().openAPKMoreGames();
    } else {
        return event.is("btnContactUs");  // which only clicks
    }
    return true;
}

}  // namespace menu
