#include "kit/module_root.h"

namespace kit {

ModuleRoot::ModuleRoot(shell::Shell& shell, engine::Assets assets)
    : ModuleContract(assets.stage), shell_(shell), assets_(assets), soundController_(assets) {}

void ModuleRoot::need(const std::vector<Need>& needs) {
    engine::lookFor(assets_, needs);
    needs_.insert(needs_.end(), needs.begin(), needs.end());
}

void ModuleRoot::Main() {
    const shell::GameState state = shell_.gameState;
    if (state == shell::GameState::game || state == shell::GameState::policeStory) {
        shell_.levelupDone = false;
    }
    checkSound();
    startGame();
}

void ModuleRoot::checkSound(int music, int effects) {
    soundController_.setMusicVolume(shell_.templateActive && !shell_.Music_Off ? music : 0);
    soundController_.setSoundVolume(shell_.templateActive && !shell_.Sound_Off ? effects : 0);
}

void ModuleRoot::loadGameThroughTemplate(shell::Movie loadNumber) {
    if (alive()) shell_.loadGame(loadNumber);
}

void ModuleRoot::setPortal(const std::string& storeCode) {
    shell_.links().setPortal(storeCode);
}

void ModuleRoot::removeListeners() {
    visit([](Node& node) { node.stopListening(); });
}

void ModuleRoot::clearGraphics() {
    removeChildren();
}

void ModuleRoot::stopAllSounds() {
    soundController_.stopAllSoundEffects();
    soundController_.stopAllMusics();
    checkSound();
}

}  // namespace kit
