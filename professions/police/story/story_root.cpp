/*
 * Puts up the story's one screen when the module starts and sets its music going; the rest is left
 * to ModuleOf.
 */
#include "professions/police/story/story_root.h"

#include "professions/police/story/sounds.h"
#include "professions/police/story/story_screen.h"

namespace police_story {

PoliceStory::PoliceStory(shell::Shell& shell, engine::Assets assets) : ModuleOf(shell, assets) {}

void PoliceStory::startGame() {
    add<KXPoliceStory>(*this);
    checkSound(60);
    soundController().playMusic(MUSIC_INGAME_POLICESTORY);
}

}  // namespace police_story
