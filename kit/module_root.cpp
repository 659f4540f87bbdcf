/*
 * Holds what module roots share: building and checking the lists of needed names, starting the
 * module, and keeping the volumes in step with the shell's switches. `Main` settles the shell's
 * state and the sound before it hands over to `startGame`.
 */
#include "kit/module_root.h"

namespace kit {

void add(std::vector<Need>& rows, std::vector<Need> more) {
    for (Need& row : more) rows.push_back(std::move(row));
}

std::vector<Need> childrenOf(const std::string& clip, std::vector<Child> children) {
    std::vector<Need> rows;
    for (Child& child : children) {
        rows.push_back(
            {clip, std::move(child.name), std::move(child.frames), child.on, child.anyChild});
    }
    return rows;
}

std::vector<Need> hintNames(const std::string& clip, const std::string& hint,
                            const std::vector<engine::Frame>& hints) {
    std::vector<Need> rows;
    for (const engine::FrameOn& bubbleOn : {engine::FrameOn(), engine::FrameOn::last()})
        rows.push_back({.clip = clip, .child = hint, .frames = hints, .sentTo = {bubbleOn}});
    return rows;
}

ModuleRoot::ModuleRoot(shell::Shell& shell, engine::Assets assets)
    : ModuleContract(assets.stage), shell_(shell), assets_(assets), soundController_(assets) {}

void ModuleRoot::need(const std::vector<Need>& needs) {
    engine::lookFor(assets_, needs);
    needs_.insert(needs_.end(), needs.begin(), needs.end());
}

void ModuleRoot::Main() {
    const shell::GameState state = shell_.gameState;
    // Clearing the flag lets `showLevelUp` act again in this run. In other states it stays as it
    // was.
    if (state == shell::GameState::game || state == shell::GameState::policeStory) {
        shell_.levelupDone = false;
    }
    // Set before the first screen exists, so that sounds it starts already have the right volume.
    checkSound();
    startGame();
}

// Works from the shell's state at each call and remembers no levels: after a call with other
// volumes, the next plain call, as from `handleActive`, returns to 70 and 100.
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
