#pragma once

#include "kit/choice_screen.h"
#include "professions/architect/architect_root.h"

namespace architect {

// The tool that she takes to the site and to her desk.
struct ToolChoice {
    using Root = Vivadara_Plumdash;
    static constexpr char kSymbol[] = "ToolSelection_Architect";
    // It parts in front of the tools. The story comes in by the circle instead.
    static constexpr char kDoor[] = "DoorToolSelection_Architect";

    static kit::ChoiceScreen::Setup setup() { return {.option = "tool", .go = "btnGo"}; }
    static int& choice(Root& root) { return root.currentTool_Architect; }
    static void next(Root& root) { root.createStep3(); }
};

}  // namespace architect
