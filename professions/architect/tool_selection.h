#pragma once

#include "kit/choice_screen.h"
#include "professions/architect/architect_root.h"

namespace architect {

class ToolSelection_Architect : public kit::ChoiceScreen {
public:
    explicit ToolSelection_Architect(Vivadara_Plumdash& root)
        : ChoiceScreen(root, "ToolSelection_Architect", {.option = "tool", .go = "btnGo"}),
          architect_(root) {}

private:
    void onChosen(int option) override { architect_.currentTool_Architect = option; }
    void onGo() override {
        architect_.createStep3();
        playSound(kit::kClick);
    }

    Vivadara_Plumdash& architect_;
};

}  // namespace architect
