#include "professions/farmer/intro/intro1.h"

#include "kit/role.h"
#include "professions/farmer/sounds.h"

namespace farmer {

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Intro1_Farmer::names() {
    return {
        {"Intro1_Farmer", "", {2, 168}},  {"Intro1_Farmer", "DressIcon", {}},
        {"Intro1_Farmer", "bubbleV", {}}, {"Intro1_Farmer", "hand", {}},
        {"Intro1_Farmer", "uncle", {}},   {"Intro1_Farmer", "vinka", {}},
    };
}

Intro1_Farmer::Intro1_Farmer(FarmerDressup& root)
    : Screen(root, kSymbol), farmer_(root), vinka_(clip("vinka")) {
    directStory();
    directWaitingPoses();
    vinka_.onClick([this](auto&) { onVinkaClick(); });
    child("DressIcon").onPress([this](auto&) { onIconPress(); });
    gotoAndPlay(2);
}

void Intro1_Farmer::directStory() {
    const auto askForHelp = [this] {
        clip("hand").gotoAndStop(2);
        clip("bubbleV").gotoAndPlay(2);
        wantsClick_ = true;
    };
    const auto showIcon = [this] {
        clip("DressIcon").gotoAndPlay(2);
        clip("hand").gotoAndStop(3);
    };
    at(168, [this] { playSound(SOUND_MUD_SPLASH); });
    kit::direct(*this, {
                           {"VinkaArrives",
                            {
                                {10, SOUND_HI_UNCLE_FARM_VISIT},
                                {180, SOUND_VINKA_SURPRISED},
                                {201, SOUND_VINKA_SOBBING},
                                {336, askForHelp},
                                {398, SOUND_LAUGH},
                                {425, [this] { stopSound(SOUND_LAUGH); }},
                                {428, SOUND_KNOCK},
                                {433, SOUND_KNOCK},
                                {442, SOUND_GET_ME_READY_FOR_FARM_VISIT},
                                {495, showIcon},
                                {"tense", SOUND_VINKA_TENSE},
                            }},
                           {"UncleWelcomes",
                            {{96, SOUND_WELCOM_TO_MY_FARM}, {234, SOUND_VINKA_CHANGE_CLOTHES}}},
                           {"DressIcon", {{2, SOUND_SINGLE_BUTTON_APPEAR}}},
                       });
}

void Intro1_Farmer::directWaitingPoses() {
    const auto passes = [this](int frame, int count) {
        return kit::loop(frame, count, animCnt1_).runningOn().resetting();
    };
    const auto to = [this](const char* pose) { return [this, pose] { vinka_.gotoAndStop(pose); }; };
    const auto tenseOrChange = [this] {
        vinka_.gotoAndStop(randomRange(1, 2) == 1 ? "tense" : "change");
    };
    // clang-format off
    kit::direct(*this, {
        {"MuddyVinkaWaits",  {},                                    passes(9, 3),  to("tense")},
        {"MuddyVinkaFrets",  {},                                    passes(9, 3),  to("normal")},
        {"MuddyVinkaStands", {},                                    passes(9, 3),  to("knock")},
        {"MuddyVinkaKnocks", {{4, SOUND_KNOCK}, {10, SOUND_KNOCK}}, passes(12, 2), tenseOrChange},
        {"MuddyVinkaAsks",   {{3, SOUND_NEEDTOCHANGE}},             38,            to("normal")},
    });
    // clang-format on
}

void Intro1_Farmer::onVinkaClick() {
    if (!std::exchange(wantsClick_, false)) return;
    clip("hand").gotoAndStop(1);
    clip("bubbleV").gotoAndStop(1);
    clip("uncle").gotoAndPlay("goBack");
    vinka_.gotoAndPlay("continue");
}

void Intro1_Farmer::onIconPress() {
    clip("DressIcon").gotoAndStop(1);
    vinka_.gotoAndStop("blank");
    farmer_.startLevel();
}

}  // namespace farmer
