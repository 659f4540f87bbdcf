#pragma once

#include "kit/role.h"

namespace kit {

// Pick one of six, then go on. The options glow on their frame 2, `hand1` points the way once there
// is a choice, and `blinkMC` reminds a child who goes on without one.
class ChoiceScreen : public Screen {
public:
    static constexpr int kOptions = 6;

    struct Setup {
        std::string option;  // "btn" for the options btn1 to btn6
        std::string go;
        std::string glow;  // the clips that light up, where these are not the options themselves
        int blinks = 2;
        bool actsOnPress = false;  // and not on the click
        bool stopsEffects = true;  // on going on
    };

    // What it asks of that clip by name.
    static std::vector<Need> names(std::string_view symbol, const Setup& setup);

protected:
    ChoiceScreen(ModuleRoot& root, std::string_view symbol, Setup setup);

    // After the click. Options count from 1.
    virtual void onChosen(int option) = 0;
    // Brings the next screen.
    virtual void onGo() = 0;
    virtual bool hasChoice() const { return chosen_; }

private:
    void choose(int option);
    void go();

    Setup setup_;
    bool chosen_ = false;
    int loopCntr_ = 0;
};

}  // namespace kit
