/*
 * Moves the chef's game from screen to screen: each create method, like startGame, changes to one
 * screen with its music and hands it this root, where the outfit is kept and the memory is
 * reached.
 */
#include "professions/chef/chef_dressup.h"

#include "professions/chef/dressup/dress_up.h"
#include "professions/chef/kitchen/eaten_cake.h"
#include "professions/chef/kitchen/mouse_hunt.h"
#include "professions/chef/kitchen/trap_selection.h"
#include "professions/chef/restaurant/restaurant.h"
#include "professions/chef/sounds.h"

namespace chef {

ChefDressup::ChefDressup(shell::Shell& shell, engine::Assets assets)
    : ProfessionOf(shell, assets, shell::Profession::chef) {}

void ChefDressup::startGame() {
    changeScreen<KXChefProffession>({.music = MUSIC_SCREEN_1}, *this);
}

void ChefDressup::createStep2() {
    changeScreen<Step2_Chef>({.music = MUSIC_SCREEN_2}, *this);
}

void ChefDressup::createTrapSelection() {
    // The same track as for Step2_Chef; to change it for both, change both calls.
    changeScreen<TrapSelection_Chef>({.music = MUSIC_SCREEN_2}, *this);
}

void ChefDressup::createStep3() {
    changeScreen<Step3_Chef>({.music = MUSIC_SCREEN_3}, *this);
}

void ChefDressup::createStep4() {
    changeScreen<Step4_Chef>({.music = MUSIC_SCREEN_4}, *this);
}

}  // namespace chef
