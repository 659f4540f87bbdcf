#pragma once

#include "hub/selection/sounds.h"
#include "kit/screen.h"

namespace selection {

// A place on the map, and all that is said about it. Its icon bears its profession's name.
struct Place {
    shell::Profession profession;
    kit::Movie movie;
    const char* hint;  // its label in the bubble
    kit::SoundId visit, farewell;
    kit::SoundId question, answer, lesson;  // afterwards, with the mother

    std::string_view name() const {
        return shell::kProfessionNames[static_cast<size_t>(profession)];
    }
};

// In the order in which the hand suggests them.
inline constexpr std::array<Place, shell::kProfessions> kPlaces{{
    {shell::Profession::police, kit::Movie::policeStory, "visitpolice", SOUND_LETSEXPLORE_SELECTION,
     SOUND_GOPOLICE, SOUND_BEINGAPOLICE_SELECTION, SOUND_YESMOM_SELECTION,
     SOUND_POLICEPROTECT_SELECTION},
    {shell::Profession::farmer, kit::Movie::farmer, "visitfarm", SOUND_VISITFARM, SOUND_GOFARM,
     SOUND_MOM_DID_U_ENJOY_FARMER, SOUND_YESMOM_FARMER, SOUND_FARMER_IS_A_TRAINED_PROFSSION},
    {shell::Profession::chef, kit::Movie::chef, "visitchef", SOUND_VISITCHEF, SOUND_GOCHEF,
     SOUND_MOM_DID_U_ENJOY_CHEF, SOUND_VINKA_YES_MOM_CHEF, SOUND_CHEF_IS_A_TRAINED_PROFSSION},
    {shell::Profession::doctor, kit::Movie::doctor, "visitclinic", SOUND_VISITCLINIC,
     SOUND_GOCLINIC, SOUND_MOM_DID_U_ENJOY_DOCTOR, SOUND_VINKA_YES_MOM_DOCTOR,
     SOUND_VINKA_DOCTORIS},
    {shell::Profession::artist, kit::Movie::artist, "visitartist", SOUND_VISITARTIST,
     SOUND_VISITARTIST, SOUND_MOM_DID_U_ENJOY_ARTIST, SOUND_VINKA_YES_MOM_ARTIST,
     SOUND_VINKA_ARTISTISCREATIVE},
    {shell::Profession::architect, kit::Movie::architect, "visitsite", SOUND_VISITSITE,
     SOUND_GOSITE, SOUND_MOM_ARC1, SOUND_VINKA_ARC1, SOUND_VINKA_ARC2},
}};

inline const Place* placeNamed(std::string_view name) {
    for (const Place& place : kPlaces) {
        if (place.name() == name) return &place;
    }
    return nullptr;
}

// The one that was last chosen, if any, or one that many further on.
inline const Place* chosenPlace(const shell::Shell& shell, size_t onward = 0) {
    if (!shell.selectedProf) return nullptr;
    const size_t index = static_cast<size_t>(*shell.selectedProf) + onward;
    return index < kPlaces.size() ? &kPlaces[index] : nullptr;
}

}  // namespace selection
