/*
 * Opens the four doctor screens in turn, each with its own music. startGame() shows the first, and
 * the create methods are there for the screens to call when they are done. The outfit sits in the
 * shell's memory, so the screens share one stored copy through outfit().
 */
#include "professions/doctor/doctor_dressup.h"

#include "professions/doctor/check_up.h"
#include "professions/doctor/clinic/clinic.h"
#include "professions/doctor/dress_up.h"
#include "professions/doctor/garden.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

struct OutfitState {
    kit::Outfit outfit;
};

}  // namespace

DoctorDressup::DoctorDressup(shell::Shell& shell, engine::Assets assets)
    : ProfessionOf(shell, assets, shell::Profession::doctor) {}

kit::Outfit& DoctorDressup::outfit() const {
    return shell().memory<OutfitState>().outfit;
}

void DoctorDressup::dress(kit::Node& figure) const {
    kit::Outfit worn = outfit();
    // Only the local copy loses its socks; the stored outfit keeps them for the dress-up.
    worn[kit::Slot::socks] = {};
    worn.dress(figure);
}

void DoctorDressup::startGame() {
    changeScreen<Step1_Doctor>({.music = MUSIC_INGAME1}, *this);
}

void DoctorDressup::createDressupScreen() {
    changeScreen<KXDoctorProffession>({.music = MUSIC_DRESSUP}, *this);
}

void DoctorDressup::createStep2() {
    changeScreen<Step2_Doctor>({.music = MUSIC_INGAME2}, *this);
}

void DoctorDressup::createStep3() {
    // Kept so that the back button can reach this screen. Until it is made step3_ is empty, and
    // onBackPressed_Game() skips the panel.
    step3_ = changeScreen<Step3_Doctor>({.music = MUSIC_INGAME3}, *this);
}

void DoctorDressup::onBackPressed_Game() {
    ProfessionRoot::onBackPressed_Game();
    if (step3_) step3_->removePatientPanel();
}

}  // namespace doctor
