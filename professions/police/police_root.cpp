/*
 * Makes the four screens of the police game and owns what they pass on to each other. Each change
 * of screen hands over the root itself, which is how a screen gets at the shared outfit, the
 * chosen thief and the signature.
 */
#include "professions/police/police_root.h"

#include "professions/police/dressup/dress_up.h"
#include "professions/police/station/jail_screen.h"
#include "professions/police/station/outside_screen.h"
#include "professions/police/station/thief_selection.h"

namespace police {

Police_Plumdash::Police_Plumdash(shell::Shell& shell, engine::Assets assets)
    : ProfessionOf(shell, assets, shell::Profession::police),
      signatureMC(engine::make<engine::Shape>(assets.stage)) {}

void Police_Plumdash::startGame() {
    // The shape belongs to the root and outlives the screens, so without this a new game would
    // start with the last signature.
    signatureMC->clear();
    changeScreen<KXPoliceProffession>(
        {.music = MUSIC_INGAME1, .entry = Change::Entry::atOnce, .stop = Change::Stop::effects},
        *this);
}

void Police_Plumdash::createThiefSelection() {
    changeScreen<ThiefSelection>({.music = MUSIC_INGAME1}, *this);
}

void Police_Plumdash::createPoliceOutsideScreen() {
    changeScreen<PoliceOutsideScreen>({.music = MUSIC_INGAME1, .stop = Change::Stop::effects},
                                      *this);
}

void Police_Plumdash::createJailScreen() {
    changeScreen<JailScreen>({.music = MUSIC_INGAME1}, *this);
}

}  // namespace police
