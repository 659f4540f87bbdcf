#pragma once

#include "kit/choice_screen.h"
#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace architect {

class IntroScreen_Vivadara;
class VivadaraProfession;
struct ToolChoice;
using ToolSelection_Architect = kit::LineUp<ToolChoice>;
class ADStep3;
class ADStep4;

// The pets wreck Vinka's model; she dresses for work, visits the site and designs at her desk.
class Vivadara_Plumdash : public kit::ProfessionOf<Vivadara_Plumdash> {
public:
    using Screens = kit::Screens<IntroScreen_Vivadara, VivadaraProfession, ToolSelection_Architect,
                                 ADStep3, ADStep4>;

    Vivadara_Plumdash(shell::Shell& shell, engine::Assets assets);

    // What the dress-up and the tool choice leave for the site and the desk.
    kit::Outfit outfit;
    int currentTool_Architect = 1;

    void startLevel();
    void createToolSelection();
    void createStep3();
    void createStep4();

    // Gives a figure the outfit, and the tool if it has a hand for one.
    void dress(kit::Node& figure) const;

private:
    void startGame() override;
};

}  // namespace architect
