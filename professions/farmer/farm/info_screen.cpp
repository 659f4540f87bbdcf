#include "professions/farmer/farm/info_screen.h"

#include "kit/role.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

struct Page {
    kit::SoundId title;
    kit::SoundId explanation;
};

// In the order of the frames.
constexpr Page kPages[] = {
    {SOUND_SHOVEL_TITLE, SOUND_SHOVEL_INFO},
    {SOUND_RAKE_TITLE, SOUND_RAKE_INFO},
    {SOUND_WATERING_CAN_TITLE, SOUND_WATERING_CAN_INFO},
    {SOUND_GRUB_HOE_TITLE, SOUND_GRUB_HOE_INFO},
};

}  // namespace

InfoScreen_Farmer::InfoScreen_Farmer(kit::ModuleRoot& root, int& waterPlantCnt)
    : Screen(root, "InfoScreen_Farmer") {
    name = "infoScreen";
    for (int page = 1; page <= totalFrames(); ++page)
        at(page, [this, page] { playSound(kPages[page - 1].title); });

    const auto stopPouring = [this] {
        stopSound(SOUND_WATERING);
        clip("objMC").gotoAndPlay("end");
    };
    kit::direct(*this, {
                           {"ShovelDemo", {{2, SOUND_DIG}, {9, SOUND_DIG}, {18, SOUND_DIG}}},
                           {"RakeDemo", {{2, SOUND_DIG_2}}},
                           {"WateringCanDemo",
                            {{4, SOUND_WATERING}},
                            kit::loop(18, 3, waterPlantCnt).from("ani1").resetting(),
                            stopPouring},
                           {"GrubHoeDemo",
                            {{2, SOUND_DIG_2}, {12, SOUND_DIG_2}},
                            20,
                            [this] { clip("objMC").gotoAndStop(1); }},
                       });
    onPress([this](const kit::PointerEvent& event) { onDown(event.name()); });
}

void InfoScreen_Farmer::onDown(const std::string& pressed) {
    if (pressed == "btnPlay") return toggleExplanation();
    if (pressed == "btnNextInfo") return turnPage(1);
    if (pressed == "btnPrevInfo") return turnPage(-1);
    if (pressed == "hitMC" && clip("objMC").currentFrame() == 1) {
        child("hand1").visible = false;
        clip("objMC").gotoAndPlay(2);
    }
}

void InfoScreen_Farmer::toggleExplanation() {
    playSound(SOUND_CLICK);
    Clip& button = clip("btnPlay");
    const kit::SoundId explanation = kPages[currentFrame() - 1].explanation;
    const bool starts = button.currentLabel() == "play";
    button.gotoAndStop(starts ? "stop" : "play");
    starts ? playSound(explanation) : stopSound(explanation);
}

void InfoScreen_Farmer::turnPage(int step) {
    sounds().stopAllSoundEffects();
    playSound(SOUND_CLICK);
    clip("btnPlay").gotoAndStop("play");
    gotoAndStop(std::clamp(currentFrame() + step, 1, totalFrames()));
    child("hand1").visible = true;
}

}  // namespace farmer
