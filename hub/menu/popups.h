/*
 * Declares the pages and questions of the menu; each takes the root, through which its buttons
 * close it or leave the game.
 */
#pragma once

#include "hub/menu/menu_root.h"
#include "kit/throw_scroller.h"

namespace menu {

class KXCreditScreen : public kit::Screen {
public:
    static constexpr char kSymbol[] = "KXCreditScreen";

    explicit KXCreditScreen(Welcome_Plumdash& root);

    static std::vector<kit::Need> names();
};

class ParentScreen : public kit::Screen {
public:
    static constexpr char kSymbol[] = "ParentScreen";

    explicit ParentScreen(Welcome_Plumdash& root);

    static std::vector<kit::Need> names();

private:
    // Kept as a member because scrolling goes on after the constructor has returned.
    kit::ThrowScroller scroller_;
};

class RateUs_Plumdash : public kit::Screen {
public:
    static constexpr char kSymbol[] = "RateUs_Plumdash";

    explicit RateUs_Plumdash(Welcome_Plumdash& root);

    static std::vector<kit::Need> names();
};

class ExitPopup_Welcome : public kit::Screen {
public:
    static constexpr char kSymbol[] = "ExitPopup_Welcome";

    explicit ExitPopup_Welcome(Welcome_Plumdash& root);

    static std::vector<kit::Need> names();

private:
    void dropIn();

    // False until the panel has dropped in; both answers check it.
    bool canClick_ = false;
};

}  // namespace menu
