/*
 * Plays the scene in which the dressed Vinka shows herself, her pet pops up and the uncle invites
 * her to the farm. Story cues drive it once through to the icon, while waiting cues keep the three
 * figures fretting and calming down in turn. The outfit and the number of the pet are read from
 * the root, where the earlier screens left them. Pressing the icon opens the farm.
 */
#include "professions/farmer/intro/intro2.h"

#include "kit/choice_screen.h"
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

// The hand's frame at the icon.
constexpr int kHandAtIcon = 4;

// The labels of the figures' clips.
constexpr char kNormal[] = "normal", kKnocks[] = "knock", kTense[] = "tense", kAway[] = "blank";

// The three who fret together.
constexpr const char* kEveryone[] = {"uncle", "mom", "vinka"};

// The chosen pet in the clip that pops it up, from the frame that first shows it; it plays once
// the pop-up has grown.
constexpr char kPopUp[] = "pet1", kPet[] = "pet", kInnerPet[] = "pet.innerPet";
constexpr int kPetShown = 2, kPetGrown = 8, kInnerPetPlays = 2;

// The chosen pet's frame, by its option in the line-up.
std::string petLabel(int option) {
    // Options count from 1, so option 3 gives "btn3", and the frames of the pet clip must carry
    // these same labels.
    return "btn" + std::to_string(option);
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Intro2_Farmer::names() {
    std::vector<kit::Need> rows = kit::namesOf(storyRoles(), kit::Where::timeline);
    kit::add(rows, kit::namesOf(waitingRoles(), kit::Where::timeline));
    std::vector<kit::Asks> companions;
    // Each companion is asked for by the two frames its loop uses: 2, where a pass starts, and its
    // last frame, where it is sent back.
    for (const Companion& pet : kCompanions)
        companions.push_back({std::string(pet.symbol), {2, pet.lastFrame}});
    kit::add(rows, kit::namesOf(std::move(companions), kit::Where::timeline));
    kit::add(rows, kit::childrenOf(kSymbol, {{"", {2, 87}},
                                             {"FarmIcon", {2}},
                                             {"hand", {kHandAtIcon}},
                                             {kPopUp, {kPetShown, kPetGrown, kAway}},
                                             {"vinka", {kAway, kKnocks}}}));
    for (const char* figure : kEveryone)
        kit::add(rows, kit::childrenOf(kSymbol, {{figure, {kNormal, kTense}}}));
    // The pet chosen in the line-up pops up, and plays once the pop-up has grown.
    // The labels are kept for good, as a row that sends a clip holds only the text.
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> all;
        for (int pet = 1; pet <= kit::ChoiceScreen::kOptions; ++pet) all.push_back(petLabel(pet));
        return all;
    }();
    std::vector<engine::Frame> pets(labels.begin(), labels.end());
    // The inner pet is a child of whichever pet frame is showing, so it needs one row for each
    // label, with the pop-up at frame 8 and the pet at that label.
    for (const std::string& pet : labels) {
        rows.push_back({.clip = kSymbol,
                        .child = std::string(kPopUp) + "." + kInnerPet,
                        .frames = {kInnerPetPlays},
                        .sentTo = {kPetGrown, pet.c_str()}});
    }
    // This row comes after the loop because it moves the frames out of pets, which is not used
    // again.
    rows.push_back({.clip = kSymbol,
                    .child = std::string(kPopUp) + "." + kPet,
                    .frames = std::move(pets),
                    .sentTo = {kPetShown}});
    return rows;
}

Intro2_Farmer::Intro2_Farmer(FarmerDressup& root)
    : Screen(root, kSymbol), farmer_(root), vinka_(clip("vinka")) {
    setDressup();
    at(87, [this] { playSound(SOUND_THANK_U_MOM); });
    kit::direct(*this, storyRoles(), *this);
    // She is dressed again at each of the three waiting labels, as the call at the top of the
    // constructor covers only what she shows at the start.
    for (const char* pose : {kNormal, kKnocks, kTense}) vinka_.at(pose, [this] { setDressup(); });
    kit::direct(*this, waitingRoles(), *this);
    directPets();
    child("FarmIcon").onPress([this](auto&) { onIconPress(); });
    gotoAndPlay(2);
}

kit::Roles<Intro2_Farmer> Intro2_Farmer::storyRoles() {
    using Self = Intro2_Farmer;
    // The icon and the hand that points at it appear together on the last story cue for Vinka.
    // From then on the screen waits for the press.
    const auto showIcon = [](Self& self) {
        self.clip("FarmIcon").gotoAndPlay(2);
        self.clip("hand").gotoAndStop(kHandAtIcon);
    };
    return {
        {"VinkaShowsHerOutfit",
         {
             {105, [](Self& self) { self.clip(kPopUp).gotoAndPlay(kPetShown); }},
             {111, SOUND_LAUGH},
             {151, [](Self& self) { self.stopSound(SOUND_LAUGH); }},
             {224, SOUND_VINKA_HURRAY1},
             {275, showIcon},
         }},
        {"MomAdmires", {{7, SOUND_VINKA_U_R_LOOKING_BEAUTIFUL}}},
        {"UncleInvites",
         {{126, SOUND_UNCLE_LAUGH}, {168, SOUND_LETS_EXPLORE_MY_FARM}, {211, SOUND_UNCLE_LAUGH}}},
    };
}

kit::Roles<Intro2_Farmer> Intro2_Farmer::waitingRoles() {
    using Self = Intro2_Farmer;
    // All three waiting poses count their three passes on animCnt1_. The pet's passes have a
    // counter of their own, animCnt_, so the two rhythms do not disturb each other.
    const auto threePasses = [](int frame) {
        return kit::loop(frame, 3, &Self::animCnt1_).runningOn().resetting();
    };
    // The sound is played once here for the whole group and not once for each figure.
    const auto allFret = [](Self& self) {
        self.playSound(SOUND_VINKA_TENSE);
        self.everyoneTo(kTense);
    };
    // Standing leads to knocking, which moves Vinka alone while her mother and uncle hold their
    // pose. Knocking leads to all three fretting, and fretting returns all three to normal, where
    // the round starts again.
    return {
        {"DressedVinkaStands",
         {},
         threePasses(9),
         [](Self& self) { self.vinka_.gotoAndStop(kKnocks); }},
        {"DressedVinkaKnocks", {{4, SOUND_KNOCK}, {10, SOUND_KNOCK}}, threePasses(13), allFret},
        {"DressedVinkaFrets", {}, threePasses(9), [](Self& self) { self.everyoneTo(kNormal); }},
    };
}

void Intro2_Farmer::everyoneTo(std::string_view pose) {
    for (const char* figure : kEveryone) clip(figure).gotoAndStop(pose);
}

void Intro2_Farmer::directPets() {
    Clip& popUp = clip(kPopUp);
    popUp.at(kPetShown, [this, &popUp] {
        // The pet is looked up when the pop-up reaches this frame, not when the screen is built,
        // since the child clip belongs to the frames that show it.
        popUp.clip(kPet).gotoAndStop(petLabel(farmer_.currentPet));
        playSound(SOUND_APPEAR_PET);
    });
    // The path goes through the pet frame chosen at frame 2, so this cue relies on that one having
    // run first.
    popUp.at(kPetGrown, [&popUp] { popUp.clip(kInnerPet).gotoAndPlay(kInnerPetPlays); });

    for (const Companion& pet : kCompanions) {
        // The reference to the table row stays valid in the stored action because kCompanions has
        // static storage.
        at(pet.symbol, 2, [this, &pet](Clip&) {
            // The count starts at 2, so the first call comes early. With a period of 5 the passes
            // count 3, 4, 5 and the pet calls on the third, then on every fifth after that. With a
            // period of 8 the first call comes on the sixth pass.
            if (++animCnt_ % pet.period == 0) playSound(pet.call);
        });
        // Going back to frame 2 closes the loop and also triggers the counting cue there again, so
        // one round is one count.
        at(pet.symbol, pet.lastFrame, [](Clip& figure) { figure.gotoAndPlay(2); });
    }
}

// The icon, Vinka and the pop-up are put away first, and the change of screen comes last because
// it replaces this one.
void Intro2_Farmer::onIconPress() {
    clip("FarmIcon").gotoAndStop(1);
    vinka_.gotoAndStop(kAway);
    clip(kPopUp).gotoAndStop(kAway);
    farmer_.createStep3();
}

}  // namespace farmer
