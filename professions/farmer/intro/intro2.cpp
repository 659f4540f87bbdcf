#include "professions/farmer/intro/intro2.h"

#include "kit/role.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

struct Companion {
    std::string_view symbol;
    kit::SoundId call;
    int period;  // passes between two calls
    int lastFrame;
};

constexpr Companion kCompanions[] = {
    {"DogKeepsCompany", SOUND_DOG_1, 5, 11}, {"DuckKeepsCompany", SOUND_DUCK, 5, 5},
    {"HenKeepsCompany", SOUND_HEN, 8, 7},    {"GooseKeepsCompany", SOUND_GOOSE, 10, 7},
    {"CatKeepsCompany", SOUND_CAT, 5, 13},   {"RedDogKeepsCompany", SOUND_DOG_2, 8, 17},
};

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Intro2_Farmer::names() {
    return {
        {"Intro2_Farmer", "", {2, 87}}, {"Intro2_Farmer", "FarmIcon", {}},
        {"Intro2_Farmer", "hand", {}},  {"Intro2_Farmer", "mom", {}},
        {"Intro2_Farmer", "pet1", {}},  {"Intro2_Farmer", "uncle", {}},
        {"Intro2_Farmer", "vinka", {}},
    };
}

Intro2_Farmer::Intro2_Farmer(FarmerDressup& root)
    : Screen(root, kSymbol), farmer_(root), vinka_(clip("vinka")) {
    setDressup();
    directStory();
    directWaitingPoses();
    directPets();
    child("FarmIcon").onPress([this](auto&) { onIconPress(); });
    gotoAndPlay(2);
}

void Intro2_Farmer::directStory() {
    const auto showIcon = [this] {
        clip("FarmIcon").gotoAndPlay(2);
        clip("hand").gotoAndStop(4);
    };
    at(87, [this] { playSound(SOUND_THANK_U_MOM); });
    kit::direct(*this, {
                           {"VinkaShowsHerOutfit",
                            {
                                {105, [this] { clip("pet1").gotoAndPlay(2); }},
                                {111, SOUND_LAUGH},
                                {151, [this] { stopSound(SOUND_LAUGH); }},
                                {224, SOUND_VINKA_HURRAY1},
                                {275, showIcon},
                            }},
                           {"MomAdmires", {{7, SOUND_VINKA_U_R_LOOKING_BEAUTIFUL}}},
                           {"UncleInvites",
                            {{126, SOUND_UNCLE_LAUGH},
                             {168, SOUND_LETS_EXPLORE_MY_FARM},
                             {211, SOUND_UNCLE_LAUGH}}},
                       });
}

void Intro2_Farmer::directWaitingPoses() {
    for (const char* pose : {"normal", "knock", "tense"}) vinka_.at(pose, [this] { setDressup(); });

    const auto threePasses = [this](int frame) {
        return kit::loop(frame, 3, animCnt1_).runningOn().resetting();
    };
    const auto allFret = [this] {
        playSound(SOUND_VINKA_TENSE);
        everyoneTo("tense");
    };
    kit::direct(
        *this,
        {
            {"DressedVinkaStands", {}, threePasses(9), [this] { vinka_.gotoAndStop("knock"); }},
            {"DressedVinkaKnocks", {{4, SOUND_KNOCK}, {10, SOUND_KNOCK}}, threePasses(13), allFret},
            {"DressedVinkaFrets", {}, threePasses(9), [this] { everyoneTo("normal"); }},
        });
}

void Intro2_Farmer::everyoneTo(std::string_view pose) {
    for (const char* figure : {"uncle", "mom", "vinka"}) clip(figure).gotoAndStop(pose);
}

void Intro2_Farmer::directPets() {
    Clip& popUp = clip("pet1");
    popUp.at(2, [this, &popUp] {
        popUp.clip("pet").gotoAndStop("btn" + std::to_string(farmer_.currentPet));
        playSound(SOUND_APPEAR_PET);
    });
    popUp.at(8, [&popUp] { popUp.clip("innerPet").gotoAndPlay(2); });

    for (const Companion& pet : kCompanions) {
        at(pet.symbol, 2, [this, &pet](Clip&) {
            if (++animCnt_ % pet.period == 0) playSound(pet.call);
        });
        at(pet.symbol, pet.lastFrame, [](Clip& figure) { figure.gotoAndPlay(2); });
    }
}

void Intro2_Farmer::onIconPress() {
    clip("FarmIcon").gotoAndStop(1);
    vinka_.gotoAndStop("blank");
    clip("pet1").gotoAndStop("blank");
    farmer_.createStep3();
}

}  // namespace farmer
