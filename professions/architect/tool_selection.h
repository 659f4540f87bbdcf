#pragma once

#include "kit/choice_screen.h"
#include "kit/doors.h"
#include "professions/architect/architect_root.h"

namespace architect {

class ToolSelection_Architect : public kit::ChoiceScreen {
public:
    static constexpr char kSymbol[] = "ToolSelection_Architect";

    static Setup setup() { return {.option = "tool", .go = "btnGo"}; }
    static std::vector<kit::Need> names() { return ChoiceScreen::names(kSymbol, setup()); }

    explicit ToolSelection_Architect(Vivadara_Plumdash& root)
        : ChoiceScreen(root, kSymbol, setup()), architect_(root) {}

    // A door that parts in front of the tools. The story comes in by the circle instead.
    void openTheDoor() {
        Clip& door = addClip("DoorToolSelection_Architect");
        kit::moveDoors(door, [&door] { door.remove(); });
    }

private:
    void onChosen(int option) override { architect_.currentTool_Architect = option; }
    void onGo() override {
        architect_.createStep3();
        playSound(kit::kClick);
    }

    Vivadara_Plumdash& architect_;
};

}  // namespace architect
