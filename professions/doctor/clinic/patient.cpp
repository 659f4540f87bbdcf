#include "professions/doctor/clinic/patient.h"

#include "kit/role.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

struct Pet {
    kit::SoundId pain;
    int swallowsAt;
    int prickedAt;
};

constexpr Pet kPets[] = {
    {SOUND_PET_PAIN, 9, 6},   {SOUND_PET_PAIN_2, 9, 7}, {SOUND_DOG_SNIFF, 8, 10},
    {SOUND_PET_PAIN_4, 8, 8}, {SOUND_PET_PAIN_2, 8, 9}, {SOUND_PET_PAIN_3, 9, 7},
};

// The last frame of each pet's medicine, thermometer and injection, on which its treatment ends.
constexpr int kEnds[][3] = {{14, 14, 15}, {16, 19, 17}, {18, 18, 23},
                            {19, 16, 20}, {18, 17, 22}, {19, 15, 21}};

constexpr const char* kPoses[] = {"normal", "injection", "medicine", "stetoscope_1", "thermometer"};

}  // namespace

std::vector<kit::Need> Patient::names() {
    kit::Need poses{"Patient"};
    std::vector<kit::Need> rows;
    int number = 0;
    for (const Pet& pet : kPets) {
        const std::string prefix = "Pet" + std::to_string(++number);
        for (const char* pose : kPoses)
            poses.frames.push_back("pet" + std::to_string(number) + "_" + pose);
        const auto& ends = kEnds[number - 1];
        rows.push_back({prefix + "Medicine", "", {pet.swallowsAt, ends[0]}});
        rows.push_back({prefix + "Thermometer", "", {ends[1]}});
        rows.push_back({prefix + "Injection", "", {pet.prickedAt, ends[2]}});
    }
    rows.push_back(std::move(poses));
    return rows;
}

void Patient::onTreated(const std::function<void(const std::string&)>& treated) {
    int number = 0;
    for (const Pet& pet : kPets) {
        const std::string prefix = "Pet" + std::to_string(++number);
        const auto role = [&](const char* clip, std::vector<kit::Cue> cues, const char* tool) {
            const int last = screen_.assets().timeline(prefix + clip).frames;
            return kit::Role{prefix + clip, std::move(cues), last,
                             [treated, tool] { treated(tool); }};
        };
        kit::direct(screen_, {role("Medicine", {{pet.swallowsAt, SOUND_MEDICIN_EAT}}, "medicine"),
                              role("Thermometer", {}, "thermometer"),
                              role("Injection", {{pet.prickedAt, SOUND_INJECTION}}, "injection")});
    }
}

void Patient::choose(int number) {
    number_ = number;
    show("normal");
}

void Patient::show(std::string_view pose) {
    pet_.gotoAndStop(name().append("_").append(pose));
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
