#pragma once

#include "kit/choice_screen.h"
#include "professions/police/police_root.h"

namespace police {

// Six thieves in a line-up; the child picks the one to chase.
class ThiefSelection : public ChoiceScreen {
public:
    static constexpr char kSymbol[] = "ThiefSelection";

    static Setup setup() { return {.option = "btn", .go = "btnJail"}; }
    static std::vector<kit::Need> names() { return ChoiceScreen::names(kSymbol, setup()); }

    explicit ThiefSelection(Police_Plumdash& root);

    // An opening that the game does not use: the door takes all taps until it is out of the way.
    void openTheDoor();

private:
    void onChosen(int thief) override { police_.selectedThief = thief; }
    void onGo() override;

    Police_Plumdash& police_;
};

}  // namespace police
