#pragma once

#include "kit/role.h"
#include "kit/wait.h"

namespace menu {

// How the menu comes together: three figures, the title, the side buttons and last Play.
class Intro {
public:
    // Starts it if it is `due`, and clears that once the title is in; else lays the menu out.
    Intro(kit::Screen& screen, bool& due);

    // The menu at once. The intro stays due.
    void showWelcomeDirect();
    bool canPick() const { return canPick_; }

    static std::vector<kit::Need> names(const std::string& screen);

private:
    static kit::Roles<Intro> roles();
    void directFigures();
    void start();
    void enterFigure(const char* entry);
    void appearTitle();
    void appearSubtitle();
    void appearSideButtons();
    void appearPlay();
    void goLive();
    kit::Tween& tween(const char* piece, const engine::Goal& goal, float seconds, kit::Ease ease);

    kit::Screen& screen_;
    bool& due_;
    kit::Wait countdown_{10};
    bool titleUnderWay_ = false;
    bool canPick_ = false;
};

}  // namespace menu
