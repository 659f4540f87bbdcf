/*
 * Moves the pets through their visits, one stage to each frame of the holder `pet`. A call draws
 * an arrival from the bag, and the steps in roles() then advance the holder frame by frame, or
 * back to "blank" when the pet has left. The stages bring up Vinka's poses, and some of those
 * poses call removePet() when they end, which starts the way out. One count of passes serves the
 * repeated stages of all the pets, and the hen has a second one.
 */
#include "professions/farmer/dressup/pet_visits.h"

#include "professions/farmer/dressup/dress_up.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

// Each pet's stages that are reached by name: its arrival, the one on which it stands by Vinka,
// and its way out from there.
struct Visit {
    std::string_view arrives, stands, leaves;
};
// The way out cannot be worked out from the other stages: pet1 goes from its second to its fourth,
// pet4 from its second to its third, and pet6 stands only on its third.
constexpr Visit kVisits[] = {
    {"pet1_1", "pet1_2", "pet1_4"}, {"pet2_1", "pet2_2", "pet2_4"}, {"pet3_1", "pet3_2", "pet3_4"},
    {"pet4_1", "pet4_2", "pet4_3"}, {"pet5_1", "pet5_2", "pet5_3"}, {"pet6_1", "pet6_3", "pet6_4"},
};

constexpr char kGone[] = "blank";

// The one of Vinka's poses that only a pet brings, with no role of its own.
constexpr char kLooksOnce[] = "LookPetsOne";

std::vector<std::string_view> arrivals() {
    std::vector<std::string_view> labels;
    for (const Visit& visit : kVisits) labels.push_back(visit.arrives);
    return labels;
}

}  // namespace

// The bag holds views of the string literals in kVisits, which live as long as the program.
PetVisits::PetVisits(KXFarmerProffession& screen)
    : screen_(screen), holder_(screen.clip("pet")), petsArr_(arrivals()) {
    kit::direct(screen, roles(), *this);
}

kit::Roles<PetVisits> PetVisits::roles() {
    using Self = PetVisits;
    const auto vinka = [](const char* pose) {
        return [pose](Self& self) { self.screen_.reactions.show(pose); };
    };
    // The replay frame decides whether a cue repeats. With passes(9, 3, 3) the dog's cues on frame
    // 2 lie before the replay and come once, while the duck's quack on frame 4 comes on every
    // pass.
    const auto passes = [](int frame, int count, int replay) {
        return kit::loop(frame, count, &Self::petAnimCnt_).from(replay).resetting();
    };
    // This relies on a pet's stages lying on neighbouring frames in the order of the visit.
    const auto next = [](Self& self) { self.holder_.gotoAndStop(self.holder_.currentFrame() + 1); };
    const auto gone = &Self::clear;
    const auto answer = [](Self& self) { self.screen_.reactions.addRandomVinka(); };
    // HenStays has no end step and keeps passing frame 5, so only the first pass gets an answer.
    // removePet() sets the count back for the next hen.
    const auto pester = [answer](Self& self) {
        if (++self.henPasses_ == 1) answer(self);
    };
    // clang-format off
    return {
        {"DogEnters",     {},                                                                   4,                next},
        {"DogSits",       {{2, vinka("Naughty")}, {2, SOUND_DOG_1}},                            passes(9, 3, 3),  next},
        {"DogRunsOff",    {{11, answer}},                                                       26,               gone},
        {"DuckEnters",    {{5, vinka("LookPets")}},                                             5,                next},
        {"DuckQuacks",    {{4, SOUND_DUCK}},                                                    passes(9, 3, 3),  next},
        {"DuckRuns",      {{4, vinka("LookPets")}},                                             21},
        {"DuckRunsOff",   {},                                                                   26,               gone},
        {"HenEnters",     {{13, vinka(kLooksOnce)}},                                            20,               next},
        {"HenClucks",     {{2, vinka("Laugh")}, {2, SOUND_HEN}, {2, SOUND_LAUGH}},              passes(7, 3, 3),  next},
        {"HenStays",      {{5, pester}}},
        {"HenRunsOff",    {},                                                                   26,               gone},
        {"GooseFliesIn",  {{13, vinka(kLooksOnce)}},                                            25,               next},
        {"GooseFlaps",    {{2, vinka("FlutterWings")}, {2, SOUND_GOOSE}},                       passes(7, 3, 3),  next},
        {"GooseFliesOff", {},                                                                   21,               gone},
        {"CatEnters",     {},                                                                   5,                next},
        {"CatMeows",      {{2, vinka("Talking")}, {2, SOUND_CAT}},                              passes(13, 3, 3), next},
        {"RedDogBarks",   {{3, vinka("Scared")}, {3, SOUND_DOG_2}, {3, SOUND_VINKA_SURPRISED}}, passes(12, 2, 4), next},
        {"RedDogWalksIn", {},                                                                   5,                next},
    };
    // clang-format on
}

// The standing stages are left out of the request, because the code only compares the current
// label with them and never sends the holder there by that name.
std::vector<kit::Need> PetVisits::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::timeline);
    kit::Need stages{KXFarmerProffession::kSymbol, "pet", {kGone}};
    for (const Visit& visit : kVisits) {
        stages.frames.push_back(visit.arrives);
        stages.frames.push_back(visit.leaves);
    }
    // The stages that follow each other by number, as the pack lays them out.
    for (const int stage : {3, 4, 7, 8, 11, 12, 15, 16, 18, 19, 21, 22})
        stages.frames.push_back(stage);
    rows.push_back(std::move(stages));
    // Reactions::names() covers only poses that have a role, so this one has to be asked for here.
    kit::add(rows, kit::namesOf({{Reactions::symbol(kLooksOnce), {}}}, kit::Where::holder));
    return rows;
}

void PetVisits::callRandomPets() {
    holder_.gotoAndStop(petsArr_.draw(screen_.random()));
}

// A pet replaced in the middle of a repeated stage leaves its passes in the count, and the next
// one would then repeat too few times.
void PetVisits::callAfresh() {
    petAnimCnt_ = 0;
    callRandomPets();
}

void PetVisits::clear() {
    holder_.gotoAndStop(kGone);
}

// A pet that is still arriving or already leaving is left alone, and so is an empty holder. That
// matters because Vinka's refusal of a garment also ends here, whether or not a pet has come.
void PetVisits::removePet() {
    henPasses_ = 0;
    for (const Visit& visit : kVisits) {
        if (holder_.currentLabel() == visit.stands) return holder_.gotoAndStop(visit.leaves);
    }
}

}  // namespace farmer
