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

shell::Registry allModules() {
    return {
        {"Welcome_Plumdash", shell::create<menu::Welcome_Plumdash>},
        {"Selection_Plumdash", shell::create<selection::Selection_Plumdash>},
        {"Gallery", shell::create<gallery::Gallery>},
        {"FarmerDressup", shell::create<farmer::FarmerDressup>},
        {"PoliceStory", shell::create<police_story::PoliceStory>},
        {"Police_Plumdash", shell::create<police::Police_Plumdash>},
        {"Vivadara_Plumdash", shell::create<architect::Vivadara_Plumdash>},
        {"ChefDressup", shell::create<chef::ChefDressup>},
        {"DoctorDressup", shell::create<doctor::DoctorDressup>},
        {"ArtistDressup", shell::create<artist::ArtistDressup>},
    };
}

}  // namespace app
