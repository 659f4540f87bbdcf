/*
 * Moves the artist's story from screen to screen, with one method for each change. The outfit and
 * the tool number live in this root, so they outlast the screen that set them.
 */
#include "professions/artist/artist_dressup.h"

#include "professions/artist/artist_profession.h"
#include "professions/artist/intro1.h"
#include "professions/artist/intro2.h"
#include "professions/artist/sounds.h"
#include "professions/artist/step3.h"
#include "professions/artist/tool_selection.h"

namespace artist {

ArtistDressup::ArtistDressup(shell::Shell& shell, engine::Assets assets)
    : ProfessionOf(shell, assets, shell::Profession::artist) {}

void ArtistDressup::startGame() {
    changeScreen<Intro1_Artist>({.music = MUSIC_INGAME1}, *this);
}

void ArtistDressup::createIntro2() {
    changeScreen<Intro2_Artist>({.music = MUSIC_INGAME2}, *this);
}

void ArtistDressup::createDressupScreen() {
    changeScreen<ArtistProfession>({.music = MUSIC_INGAME1}, *this);
}

void ArtistDressup::createToolSelection() {
    // No music is named and nothing is stopped, so what was playing carries on into the tool
    // choice.
    changeScreen<ToolSelection_Artist>({.stop = kit::Change::Stop::nothing}, *this);
}

void ArtistDressup::createStep3() {
    changeScreen<Step3_Artist>({.music = MUSIC_INGAME4}, *this);
}

}  // namespace artist
