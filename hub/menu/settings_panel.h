#pragma once

#include "kit/screen.h"

namespace menu {

// The panel that slides out from behind the Settings button, with the two sound switches.
class SettingsPanel {
public:
    explicit SettingsPanel(kit::Screen& screen);

    void slideOut();

    static std::vector<kit::Need> names(const std::string& screen);

private:
    void handleDown(const kit::PointerEvent& event);
    void slideBack();
    void wireSwitch(const char* name, bool shell::Shell::*off);

    kit::Screen& screen_;
    kit::Ref<kit::Clip> panel_;
    bool isOut_ = false;
};

}  // namespace menu
