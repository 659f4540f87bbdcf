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
    onClick([this](const PointerEvent& event) { handleClick(event.name()); });
}

void KXWelcome::handleClick(const std::string& name) {
    if (name == "btnSkip") {
        playSound(SOUND_CLICK);
        intro_.showWelcomeDirect();
    } else if (intro_.canPick() && useControl(name)) {
        // Last, since most controls silence the effects.
        playSound(SOUND_CLICK);
    }
}

bool KXWelcome::useControl(const std::string& name) {
    if (name == "btnPlay") {
        menu_.handOver(Movie::selection);
    } else if (name == "btnGallery") {
        menu_.handOver(Movie::gallery);
    } else if (name == "btnSetting") {
        settings_.slideOut();
    } else if (name == "btnCredits") {
        menu_.createCreditScreen();
    } else if (name == "btnParents") {
        menu_.createParentScreen();
    } else if (name == "btnRateUs") {
        menu_.createRateUs();
    } else if (name == "btnMoreGames") {
        shell().links().openAPKMoreGames();
    } else {
        return name == "btnContactUs";  // which only clicks
    }
    return true;
}

}  // namespace menu
