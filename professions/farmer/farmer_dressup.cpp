/*
 * Opens the screens of the farmer game, each with its own music, and hands each one this object as
 * its root. A screen moves play on by calling back into a method here, so the outfit and the pet
 * kept on the root outlast the screen that set them.
 */
#include "professions/farmer/farmer_dressup.h"

#include "professions/farmer/dressup/dress_up.h"
#include "professions/farmer/farm/step2.h"
#include "professions/farmer/farm/step3.h"
#include "professions/farmer/intro/intro1.h"
#include "professions/farmer/intro/intro2.h"
#include "professions/farmer/pet_selection.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

struct Score {
    unsigned points = 0;
};

}  // namespace

FarmerDressup::FarmerDressup(shell::Shell& shell, engine::Assets assets)
    : ProfessionOf(shell, assets, shell::Profession::farmer) {}

unsigned& FarmerDressup::gameScore() {
    // Score is local to this file, so no other code can name this entry. Callers get a reference
    // and write straight into it.
    return shell().memory<Score>().points;
}

void FarmerDressup::startGame() {
    changeScreen<Intro1_Farmer>({.music = MUSIC_SCREEN_1}, *this).playSound(SOUND_FARM_AMBIANCE);
}

void FarmerDressup::startLevel() {
    changeScreen<KXFarmerProffession>({.music = MUSIC_SCREEN_2}, *this);
}

void FarmerDressup::createPetSelection() {
    changeScreen<PetSelection>({.music = MUSIC_SCREEN_3}, *this);
}

void FarmerDressup::createIntro2() {
    changeScreen<Intro2_Farmer>({.music = MUSIC_SCREEN_3}, *this).playSound(SOUND_FARM_AMBIANCE);
}

void FarmerDressup::createStep3() {
    farm_ = changeScreen<Step3_Farmer>({.music = MUSIC_SCREEN_4}, *this);
    farm_->playSound(SOUND_FARM_AMBIANCE);
}

void FarmerDressup::onBackPressed_Game() {
    // farm_ is assigned only in createStep3, so on the screens before the farm this does nothing.
    if (farm_ && !shell().levelupDone) farm_->removeInfoScreen();
}

}  // namespace farmer
