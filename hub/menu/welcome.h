#pragma once

#include "hub/menu/intro.h"
#include "hub/menu/menu_root.h"
#include "hub/menu/settings_panel.h"

namespace menu {

// The main menu.
class KXWelcome : public kit::Screen {
public:
    static constexpr char kSymbol[] = "KXWelcome";

    explicit KXWelcome(Welcome_Plumdash& root);

    static std::vector<kit::Need> names();

private:
    void handleClick(const kit::PointerEvent& event);
    // False if the name is no control's.
    bool useControl(const kit::PointerEvent& event);

    Welcome_Plumdash& menu_;
    Intro intro_;
    SettingsPanel settings_{*this};
};

}  // namespace menu
