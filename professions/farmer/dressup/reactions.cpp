/*
 * Defines Vinka's poses on the farmer's dress-up: the sounds and steps on their frames, how often
 * they repeat and what follows them. reactTo() draws a pose for a garment, addRandomVinka() draws
 * one for a pet, and show() puts it on the holder, after which the steps in roles() take over.
 * Most poses lead back to "Normal", the only one from which reactTo() starts another. The greeting
 * chain ends by bringing the buttons, and the closing chain by ending the game.
 */
#include "professions/farmer/dressup/reactions.h"

#include "professions/farmer/dressup/dress_up.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

using kit::loop;
using kit::Slot;
using kit::When;

std::string pose(std::string_view name) {
    return Reactions::symbol(name);
}

}  // namespace

// "Laugh2" becomes "VinkaLaugh2_Farmer". Calls to show() and shows() take the short name, so a
// full symbol passed to them would be wrapped twice.
std::string Reactions::symbol(std::string_view pose) {
    return "Vinka" + std::string(pose) + "_Farmer";
}

Reactions::Reactions(KXFarmerProffession& screen) : screen_(screen) {
    fillBags();
    screen.vinka.define(roles(), *this);
}

void Reactions::show(std::string_view name) {
    screen_.vinka.show(pose(name));
}

bool Reactions::shows(std::string_view name) const {
    return screen_.vinka.shows(pose(name));
}

// The sound given here is for poses whose role has none, or where one clip serves several lines:
// ILookBest comes with three different ones. An entry without a sound, such as NiceOutfits, leaves
// it to the cues in roles(). The refusal `no` is in all six bags, so for caps, with five entries,
// it comes once in every five reactions.
void Reactions::fillBags() {
    const Reaction no{"NoFront", SOUND_NO_FARMER}, pretty{"ILookBest", SOUND_I_LOOK_PRETTY},
        laugh{"Laugh", SOUND_LAUGH}, nice{"Nice", SOUND_NICE}, wow{"Wow", SOUND_WOW},
        good{"GoodChoice", SOUND_GOOD_CHOICE}, perfect{"Perfect", SOUND_PERFECT};
    bags_ = {
        {Slot::top,
         {no, pretty, laugh, {"LookAtDress"}, nice, wow, good, {"NiceOutfits"}, perfect}},
        {Slot::bottom,
         {no,
          pretty,
          {"Awesome", SOUND_AWESOME},
          perfect,
          good,
          {"ILookBest", SOUND_I_LOVED_IT},
          {"NiceOutfits"},
          wow}},
        {Slot::dress,
         {no, pretty, laugh, {"LookAtDress"}, {"CoolOutfit"}, good, wow, {"NiceOutfits"}}},
        {Slot::hair,
         {no,
          pretty,
          wow,
          {"NiceHairStyle"},
          {"LookUp"},
          {"ILookBest", SOUND_I_LOVE_THIS_HAIRSTYLE},
          {"ThankYou_DressUp", SOUND_THANK_YOU}}},
        {Slot::shoes,
         {no,
          pretty,
          {"FeetTap"},
          good,
          {"NiceShoes", SOUND_NICE_SHOES},
          wow,
          {"LookAtShoes", SOUND_LAUGH}}},
        {Slot::cap, {no, pretty, laugh, nice, {"LookUp"}}},
    };
}

// There are no bags for the things in her hands, and at() throws for a missing key, so onItem()
// must keep sending those slots to the pets.
void Reactions::reactTo(Slot slot) {
    // A reaction that is still running is not cut off, and returning before the draw means that no
    // entry of the bag is used up unseen.
    if (!shows("Normal")) return;
    const Reaction reaction = bags_.at(slot).draw(screen_.random());
    show(reaction.pose);
    screen_.playSound(reaction.sound);
}

// Naughty, Catching and Laugh2 send the pet off when they end, while TryAnotherOne goes back to
// normal and leaves it standing. There is no bag here, so the same answer may come twice running.
void Reactions::addRandomVinka() {
    constexpr std::string_view kAnswers[] = {"TryAnotherOne", "Naughty", "Catching", "Laugh2"};
    show(screen_.random().pick(kAnswers));
}

// The table is built without an object, so that names() can read it too. For that reason the steps
// take the object as an argument and the loops name their counters by member pointer.
kit::Roles<Reactions> Reactions::roles() {
    using Self = Reactions;
    const kit::Next back = kit::next(pose("Normal"));
    // The buttons come only after the greeting has been spoken, as this is the end step of
    // DressMeUpForFarmVisit.
    const auto bringButtons = [](Self& self) {
        self.show("Normal");
        self.screen_.appearBtns();
    };
    const auto endLaugh = [](Self& self) {
        // EndLaugh counts its four passes on the counter that Knock, GoodChoice and Laugh2 use as
        // well. A count left by one of them would shorten the last laugh and end the game early.
        self.loopCntrV_ = 0;
        self.show("EndLaugh");
    };
    // Poses that open with a laugh and then speak run this just before the words, on the same
    // frame: CoolOutfit on 12, NiceShoes on 4 and Naughty on 19. It has to stay ahead of the
    // spoken line in their lists.
    const auto hush = [](Self& self) { self.screen_.stopSound(SOUND_LAUGH); };
    // LookUp is in the bags for both hair and caps, so the pose alone does not tell what she is
    // praising. The category open on the strip when frame 14 comes decides it, and with another
    // one open she says nothing.
    const auto praiseHead = [](Self& self) {
        const Slot open = self.screen_.strip.currentSelection().slot;
        if (open == Slot::hair) self.screen_.playSound(SOUND_NICE_HAIRSTYLE);
        if (open == Slot::cap) self.screen_.playSound(SOUND_NICECAP_FARMER);
    };
    // This also ends NoFront, her refusal of a garment, so turning something down sends off a pet
    // that is standing by her.
    const auto shoo = [](Self& self) {
        self.screen_.pets.removePet();
        self.show("Normal");
    };
    // Each pose that uses this has a counter to itself, so another pose that was cut short cannot
    // change its three passes.
    const auto threeTrips = [](int frame, int Self::*counter) {
        return loop(frame, 3, counter).runningOn().resetting();
    };
    // clang-format off
    return {
        // Greeting and waiting
        {pose("Hi"),                    {{7, SOUND_HI_FARMER, When::firstPass}},  loop(14, 2, &Self::loopCntrT_).resetting(), kit::next(pose("DressMeUpForFarmVisit"))},
        {pose("DressMeUpForFarmVisit"), {{4, SOUND_GET_ME_READY_FIRST_DIALOGUE}}, 46,                                         bringButtons},
        {pose("Knock"),                 {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}},    loop(14, 2, &Self::loopCntrV_).resetting(), back},
        {pose("BeQuick"),               {{5, SOUND_BE_QUICK}},                    44,                                         back},
        {pose("Hurryup"),               {{4, SOUND_HURRY_UP}},                    25,                                         back},
        {pose("ThankuForDressing"),     {{5, SOUND_THANKUFORDRESSING_FARMER}},    44,                                         endLaugh},
        {pose("EndLaugh"),              {{2, SOUND_LAUGH, When::firstPass}},      loop(8, 4, &Self::loopCntrV_),              [](Self& self) { self.screen_.endTheGame(); }},

        // What she is given
        {pose("ILookBest"),        {},                                                      29,                                     back},
        {pose("Laugh"),            {},                                                      threeTrips(14, &Self::laughCnt_),       back},
        {pose("LookAtDress"),      {{5, SOUND_VINKA_HAPPY}},                                24,                                     back},
        {pose("Nice"),             {{2, SOUND_NICE}},                                       37,                                     back},
        {pose("Wow"),              {{4, SOUND_WOW}},                                        22,                                     back},
        {pose("GoodChoice"),       {{2, SOUND_GOOD_CHOICE}},                                loop(14, 2, &Self::loopCntrV_).from(3), back},
        {pose("NiceOutfits"),      {{2, SOUND_NICE_OUTFIT}},                                14,                                     back},
        {pose("Perfect"),          {},                                                      18,                                     back},
        {pose("Awesome"),          {{2, SOUND_AWESOME}},                                    37,                                     back},
        {pose("CoolOutfit"),       {{2, SOUND_LAUGH}, {12, hush}, {12, SOUND_COOL_OUTFIT}}, 43,                                     back},
        {pose("NiceHairStyle"),    {{2, SOUND_NICE_HAIRSTYLE}},                             25,                                     back},
        {pose("LookUp"),           {{14, praiseHead}},                                      31,                                     back},
        {pose("ThankYou_DressUp"), {},                                                      25,                                     back},
        {pose("FeetTap"),          {},                                                      threeTrips(7, &Self::tapShoe_),         back},
        {pose("NiceShoes"),        {{2, SOUND_LAUGH}, {4, hush}, {4, SOUND_NICE_SHOES}},    37,                                     back},
        {pose("LookAtShoes"),      {},                                                      17,                                     back},

        // The pets
        {pose("NoFront"),           {},                                                  21,                                        shoo},
        {pose("TryAnotherOne"),     {{2, SOUND_TRY_ANOTHER_ONE}},                        14,                                        back},
        {pose("Naughty"),           {{2, SOUND_LAUGH}, {19, hush}, {19, SOUND_NAUGHTY}}, 45,                                        shoo},
        {pose("Catching"),          {},                                                  66,                                        shoo},
        {pose("Laugh2"),            {},                                                  loop(8, 4, &Self::loopCntrV_).resetting(), shoo},
        {pose("LookPets"),          {{9, SOUND_KISS}},                                   9,                                         kit::next(pose("KissDressUpScreen"))},
        {pose("KissDressUpScreen"), {},                                                  16,                                        back},
        {pose("Scared"),            {},                                                  threeTrips(9, &Self::scareCnt_),           back},
        {pose("FlutterWings"),      {},                                                  threeTrips(13, &Self::fltrCnt_),           back},
        {pose("Talking"),           {{10, SOUND_CUTE}},                                  31,                                        back},
    };
    // clang-format on
}

// The poses are asked for as clips of the holder, unlike the pets' stages, which sit on the
// timeline.
std::vector<kit::Need> Reactions::names() {
    return kit::namesOf(roles(), kit::Where::holder);
}

}  // namespace farmer
