/*
 * Shows the chosen pet in a pose, runs its whimpering and reports when a treatment clip has ended.
 * The pet's number leads to the rest: its labels on the clip, its treatment clips and its row in
 * kPets. onTreated must be called before a treatment can end, since the last frame of such a clip
 * calls treated_.
 */
#include "professions/doctor/clinic/patient.h"

#include "kit/role.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

struct Pet {
    kit::SoundId pain;
    // Frames of the medicine and injection clips at which the sound of swallowing or of the prick
    // is played.
    int swallowsAt;
    int prickedAt;
};

// Pet n is row n - 1. Pet 3, for example, whimpers with SOUND_DOG_SNIFF, swallows at frame 8 and
// is pricked at frame 10.
constexpr Pet kPets[] = {
    {SOUND_PET_PAIN, 9, 6},   {SOUND_PET_PAIN_2, 9, 7}, {SOUND_DOG_SNIFF, 8, 10},
    {SOUND_PET_PAIN_4, 8, 8}, {SOUND_PET_PAIN_2, 8, 9}, {SOUND_PET_PAIN_3, 9, 7},
};

constexpr const char* kPoses[] = {"normal", "injection", "medicine", "stetoscope_1", "thermometer"};

}  // namespace

kit::Roles<Patient> Patient::treatments() {
    kit::Roles<Patient> roles;
    int number = 0;
    for (const Pet& pet : kPets) {
        const std::string prefix = "Pet" + std::to_string(++number);
        const auto role = [&](const char* clip, std::vector<kit::CueOf<Patient>> cues,
                              std::string tool) {
            // The tool's name is copied into the callback, which outlives this call, while
            // treated_ is looked up when the clip ends.
            return kit::RoleOf<Patient>{prefix + clip, std::move(cues), engine::Frame::last(),
                                        [tool](Patient& patient) { patient.treated_(tool); }};
        };
        roles.push_back(role("Medicine", {{pet.swallowsAt, SOUND_MEDICIN_EAT}}, "medicine"));
        roles.push_back(role("Thermometer", {}, "thermometer"));
        roles.push_back(role("Injection", {{pet.prickedAt, SOUND_INJECTION}}, "injection"));
    }
    return roles;
}

std::vector<kit::Need> Patient::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(treatments(), kit::Where::timeline);
    kit::Need& poses = rows.emplace_back(kit::Need{screen, kPet});
    for (const char* pose : kPoses) {
        for (std::string& label : labels(pose)) poses.frames.push_back(std::move(label));
    }
    return rows;
}

std::vector<std::string> Patient::labels(std::string_view pose) {
    std::vector<std::string> all;
    for (const std::string& pet : pets()) all.push_back(labelOf(pet, pose));
    return all;
}

std::vector<std::string> Patient::pets() {
    std::vector<std::string> names;
    for (int number = 1; number <= static_cast<int>(std::size(kPets)); ++number)
        names.push_back(nameOf(number));
    return names;
}

void Patient::onTreated(const std::function<void(const std::string&)>& treated) {
    treated_ = treated;
    kit::direct(screen_, treatments(), *this);
}

void Patient::choose(int number) {
    // Must be 1 to 6, as painSound reads row number_ - 1 without a check.
    number_ = number;
    show("normal");
}

void Patient::show(std::string_view pose) {
    pet_.gotoAndStop(labelOf(name(), pose));
}

void Patient::tick() {
    if (pain_.tick()) whimper();
}

void Patient::whimper() {
    pain_.on = true;
    screen_.playSound(painSound());
}

void Patient::soothe() {
    pain_.on = false;
    screen_.stopSound(painSound());
}

void Patient::waitOutside() {
    soothe();
    pain_.count = 0;
}

kit::SoundId Patient::painSound() const {
    return kPets[number_ - 1].pain;
}

}  // namespace doctor
