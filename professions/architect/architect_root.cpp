/*
 * Moves the profession from screen to screen, each change naming its music, and carries two
 * choices between them. The dress-up leaves `outfit`, the line-up leaves `currentTool_Architect`,
 * and `dress` puts both on whatever figure a later screen hands it.
 */
#include "professions/architect/architect_root.h"

#include "professions/architect/desk/desk.h"
#include "professions/architect/dressup/dress_up.h"
#include "professions/architect/intro.h"
#include "professions/architect/site.h"
#include "professions/architect/sounds.h"
#include "professions/architect/tool_selection.h"

namespace architect {

Vivadara_Plumdash::Vivadara_Plumdash(shell::Shell& shell, engine::Assets assets)
    : ProfessionOf(shell, assets, shell::Profession::architect) {
    // The tool chosen in the line-up is in her hand wherever she is dressed.
    std::set<std::string> tools;
    // Tools count from 1, and the names asked for here must match the label that `dress` builds:
    // tool 2 is "tool2" in both places.
    for (int tool = 1; tool <= kit::ChoiceScreen::kOptions; ++tool)
        tools.insert("tool" + std::to_string(tool));
    need(kit::pieceNames(kit::Slot::tool, tools));
}

void Vivadara_Plumdash::startGame() {
    changeScreen<IntroScreen_Vivadara>({.music = MUSIC_INTRO}, *this);
}

void Vivadara_Plumdash::startLevel() {
    changeScreen<VivadaraProfession>({.music = MUSIC_INGAME1}, *this);
}

void Vivadara_Plumdash::createToolSelection() {
    changeScreen<ToolSelection_Architect>({.music = MUSIC_INGAME1}, *this);
}

void Vivadara_Plumdash::createStep3() {
    changeScreen<ADStep3>({.music = MUSIC_INTRO}, *this);
}

void Vivadara_Plumdash::createStep4() {
    changeScreen<ADStep4>({.music = MUSIC_INGAME2}, *this).playSound(SOUND_AMBIENCE);
}

void Vivadara_Plumdash::dress(kit::Node& figure) const {
    outfit.dress(figure);
    // A figure without a `toolMC` still gets the outfit. The starting value 1 stops the clip on
    // "tool1".
    if (kit::Clip* tool = figure.findClip("toolMC"))
        tool->gotoAndStop("tool" + std::to_string(currentTool_Architect));
}

}  // namespace architect
