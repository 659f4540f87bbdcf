/*
 * Turns four pages, one to a frame, each with a spoken title, a spoken explanation and a small
 * demo that runs at a touch. Reaching a frame speaks its title; a press goes through onDown to the
 * explanation, the demo or the next page. The current frame is the one record of the page, and the
 * label of btnPlay is the one record of whether the explanation was started, so both are read back
 * instead of being kept in fields.
 */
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

constexpr char kPlay[] = "play", kStop[] = "stop";

constexpr char kCanDemo[] = "WateringCanDemo", kPouredOut[] = "end";

}  // namespace

std::vector<kit::Need> InfoScreen_Farmer::names() {
    // The roles yield the names that their rows hold, but a frame used inside a lambda, such as
    // the one in stopPouring, has to be added by hand below.
    std::vector<kit::Need> rows = kit::namesOf(demoRoles(), kit::Where::timeline);
    // The can's pouring goes on to its end.
    for (kit::Need& demo : rows) {
        if (demo.clip == kCanDemo) demo.frames.push_back(kPouredOut);
    }
    kit::add(rows, kit::childrenOf(kSymbol, {{"btnNextInfo", {}, 1, true},
                                             {"btnPlay", {kPlay, kStop}},
                                             {"btnPrevInfo", {}, 1, true},
                                             {"hand1", {}, 1, true},
                                             {"hitMC", {}, 1, true}}));
    kit::Need pages{kSymbol};
    for (int page = 1; page <= std::ssize(kPages); ++page) {
        if (page > 1) pages.frames.push_back(page);
        // A touch plays the page's demo.
        rows.push_back({kSymbol, "objMC", {2}, page});
    }
    rows.push_back(std::move(pages));
    return rows;
}

InfoScreen_Farmer::InfoScreen_Farmer(kit::ModuleRoot& root, int& waterPlantCnt)
    : Screen(root, kSymbol), waterPlantCnt_(waterPlantCnt) {
    name = "infoScreen";
    // Pages count from 1 as frames do, the array from 0: frame 3 speaks kPages[2], the watering
    // can.
    for (int page = 1; page <= std::ssize(kPages); ++page)
        at(page, [this, page] { playSound(kPages[page - 1].title); });
    kit::direct(*this, demoRoles(), *this);
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

kit::Roles<InfoScreen_Farmer> InfoScreen_Farmer::demoRoles() {
    using Self = InfoScreen_Farmer;
    // Hands the loop a reference to the farm's counter, so the passes are counted there and not in
    // this screen.
    const auto pours = [](Self& self) -> int& { return self.waterPlantCnt_; };
    const auto stopPouring = [](Self& self) {
        self.stopSound(SOUND_WATERING);
        self.clip("objMC").gotoAndPlay(kPouredOut);
    };
    // Back on frame 1 the demo can be touched again, since onDown starts it from that frame alone.
    const auto rest = [](Self& self) { self.clip("objMC").gotoAndStop(1); };
    // clang-format off
    return {
        {"ShovelDemo",  {{2, SOUND_DIG}, {9, SOUND_DIG}, {18, SOUND_DIG}}},
        {"RakeDemo",    {{2, SOUND_DIG_2}}},
        {kCanDemo,      {{4, SOUND_WATERING}},                kit::loop<Self>(18, 3, pours).from("ani1").resetting(), stopPouring},
        {"GrubHoeDemo", {{2, SOUND_DIG_2}, {12, SOUND_DIG_2}}, 20,                                                    rest},
    };
    // clang-format on
}

void InfoScreen_Farmer::onDown(const kit::PointerEvent& event) {
    if (event.is("btnPlay")) return toggleExplanation();
    if (event.is("btnNextInfo")) return turnPage(1);
    if (event.is("btnPrevInfo")) return turnPage(-1);
    // A demo that has left frame 1 is still running, so further touches are ignored and cannot
    // restart it halfway.
    if (event.is("hitMC") && clip("objMC").currentFrame() == 1) {
        child("hand1").visible = false;
        clip("objMC").gotoAndPlay(2);
    }
}

void InfoScreen_Farmer::toggleExplanation() {
    playSound(SOUND_CLICK);
    Clip& button = clip("btnPlay");
    const kit::SoundId explanation = kPages[currentFrame() - 1].explanation;
    // Read before the button changes, as the same answer picks both the new label and whether to
    // start or stop the sound.
    const bool starts = button.currentLabel() == kPlay;
    button.gotoAndStop(starts ? kStop : kPlay);
    starts ? playSound(explanation) : stopSound(explanation);
}

void InfoScreen_Farmer::turnPage(int step) {
    // Silence comes first; after the click or the turn it would cut the click and the new page's
    // title.
    sounds().stopAllSoundEffects();
    playSound(SOUND_CLICK);
    // Without this, a page left in mid-explanation would leave the button on "stop", and the first
    // press on the next page would stop a sound instead of starting one.
    clip("btnPlay").gotoAndStop(kPlay);
    // The ends do not wrap: a step back from page 1 gives 0, which is held at 1.
    gotoAndStop(std::clamp(currentFrame() + step, 1, totalFrames()));
    child("hand1").visible = true;
}

}  // namespace farmer
