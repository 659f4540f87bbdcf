/*
 * Moves the menu module from screen to screen. The menu and the two pages take each other's place,
 * while the rating and exit questions are added with the menu left standing. state_ has to follow
 * each change, because onBackPressed_Game decides from it where Back leads.
 */
#include "hub/menu/menu_root.h"

#include "hub/menu/popups.h"
#include "hub/menu/sounds.h"
#include "hub/menu/welcome.h"

namespace menu {

Welcome_Plumdash::Welcome_Plumdash(shell::Shell& shell, engine::Assets assets)
    : ModuleOf(shell, assets) {}

void Welcome_Plumdash::enter(State state) {
    state_ = state;
    // The exit question still counts as the menu for the shell; the credits, parents and rating
    // states count as play.
    const bool onMenu = state == State::menu || state == State::exit;
    shell().gameState = onMenu ? shell::GameState::menu : shell::GameState::play;
}

void Welcome_Plumdash::createWelcome() {
    enter(State::menu);
    page_.remove();
    // A new screen each time. It reads welcomeCreation(), so a return from a page after Skip plays
    // the intro again, while a return after a finished intro lays the menu out at once.
    welcome_ = add<KXWelcome>(*this);
    welcome_->lower();
    soundController().stopAllSoundEffects();
    soundController().playMusic(MUSIC_WELCOME);
}

void Welcome_Plumdash::createCreditScreen() {
    enter(State::credits);
    welcome_.remove();
    page_ = add<KXCreditScreen>(*this);
}

void Welcome_Plumdash::createParentScreen() {
    enter(State::parents);
    welcome_.remove();
    page_ = add<ParentScreen>(*this);
}

void Welcome_Plumdash::createRateUs() {
    enter(State::rateus);
    if (rateusScreen_) return;
    rateusScreen_ = add<RateUs_Plumdash>(*this);
    soundController().stopAllSoundEffects();
}

void Welcome_Plumdash::removeRateUs() {
    enter(State::menu);
    rateusScreen_.remove();
}

void Welcome_Plumdash::createExitPopup() {
    if (exitPopup_) return;
    enter(State::exit);
    exitPopup_ = add<ExitPopup_Welcome>(*this);
}

void Welcome_Plumdash::removeExitPopup() {
    enter(State::menu);
    exitPopup_.remove();
}

void Welcome_Plumdash::handOver(shell::Movie movie) {
    // Back does nothing from here on, as onBackPressed_Game returns while this is set.
    TRANSITION_IS_PLAYING = true;
    loadGameThroughTemplate(movie);
}

void Welcome_Plumdash::onBackPressed_Game() {
    if (TRANSITION_IS_PLAYING) return;
    soundController().stopAllSoundEffects();
    switch (state_) {
        case State::menu: return createExitPopup();
        case State::credits:
        case State::parents: return createWelcome();
        case State::rateus: return removeRateUs();
        case State::exit: return;  // only its own buttons answer it
    }
}

}  // namespace menu
