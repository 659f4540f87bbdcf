#pragma once

#include "hub/menu/menu_root.h"
#include "kit/throw_scroller.h"

namespace menu {

class KXCreditScreen : public kit::Screen {
public:
    explicit KXCreditScreen(Welcome_Plumdash& root);
};

class ParentScreen : public kit::Screen {
public:
    explicit ParentScreen(Welcome_Plumdash& root);

private:
    kit::ThrowScroller scroller_;
};

class RateUs_Plumdash : public kit::Screen {
public:
    explicit RateUs_Plumdash(Welcome_Plumdash& root);
};

class ExitPopup_Welcome : public kit::Screen {
public:
    explicit ExitPopup_Welcome(Welcome_Plumdash& root);

private:
    void dropIn();

    bool canClick_ = false;
};

}  // namespace menu
