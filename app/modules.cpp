/*
 * Pairs each movie of the shell with the class that plays it, as the default registry of a Game.
 */
#include "app/game.h"
#include "hub/gallery/gallery.h"
#include "hub/menu/menu_root.h"
#include "hub/selection/selection_root.h"
#include "professions/architect/architect_root.h"
#include "professions/artist/artist_dressup.h"
#include "professions/chef/chef_dressup.h"
#include "professions/doctor/doctor_dressup.h"
#include "professions/farmer/farmer_dressup.h"
#include "professions/police/police_root.h"
#include "professions/police/story/story_root.h"

namespace app {

using shell::module;
using shell::Movie;

// The movie is a template argument, so a misspelt one stops the build instead of failing in play.
// A new module needs its header included above and a row here.
shell::Registry allModules() {
    return {
        module<Movie::menu, menu::Welcome_Plumdash>(),
        module<Movie::selection, selection::Selection_Plumdash>(),
        module<Movie::gallery, gallery::Gallery>(),
        module<Movie::farmer, farmer::FarmerDressup>(),
        module<Movie::policeStory, police_story::PoliceStory>(),
        module<Movie::police, police::Police_Plumdash>(),
        module<Movie::architect, architect::Vivadara_Plumdash>(),
        module<Movie::chef, chef::ChefDressup>(),
        module<Movie::doctor, doctor::DoctorDressup>(),
        module<Movie::artist, artist::ArtistDressup>(),
    };
}

}  // namespace app
