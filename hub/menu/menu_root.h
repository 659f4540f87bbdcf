#pragma once

#include "kit/screen.h"

namespace menu {

class KXWelcome;
class KXCreditScreen;
class ParentScreen;
class RateUs_Plumdash;
class ExitPopup_Welcome;

// The menu module: its screen, the two pages that take its place and the two questions over it.
class Welcome_Plumdash : public kit::ModuleOf<Welcome_Plumdash> {
public:
    using Screens =
        kit::Screens<KXWelcome, KXCreditScreen, ParentScreen, RateUs_Plumdash, ExitPopup_Welcome>;

    Welcome_Plumdash(shell::Shell& shell, engine::Assets assets);

    // Whether the intro has yet to run to its end in this run of the application.
    bool& welcomeCreation() { return shell().memory<Memory>().welcomeCreation; }

    // Also the way back from the credits and the parents' page.
    void createWelcome();
    void createCreditScreen();
    void createParentScreen();
    void createRateUs();
    void removeRateUs();
    void createExitPopup();
    void removeExitPopup();

    // To the map or the gallery.
    void handOver(shell::Movie movie);
    void closeGame() { shell().closeGame(true); }

    void onBackPressed_Game() override;

private:
    enum class State { menu, credits, parents, rateus, exit };
    struct Memory {
        bool welcomeCreation = true;
    };

    void startGame() override { createWelcome(); }
    void enter(State state);

    State state_ = State::menu;
    kit::Ref<Node> welcome_;
    kit::Ref<Node> page_;
    kit::Ref<Node> rateusScreen_;
    kit::Ref<Node> exitPopup_;
};

}  // namespace menu
