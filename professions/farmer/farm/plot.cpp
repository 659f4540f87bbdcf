#include "professions/farmer/farm/plot.h"

#include "professions/farmer/farm/step3.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

struct Tool {
    std::string_view name;
    const char* pose;  // of Vinka as it is taken; null leaves her, and the plot, as they are
};

constexpr Tool kTools[] = {
    {"showel", pose::lookDown},     {"seedBox", pose::lookBack},   {"waterCan", nullptr},
    {"spade_tool", pose::lookDown}, {"rake_tool", pose::lookBack},
};

}  // namespace

Plot::Plot(Step3_Farmer& farm) : farm_(farm), plantArea_(farm.clip("plantArea")) {
    farm_.child("hit1").takesInput = false;
    directSoil();
    directSpadeAndRake();
}

void Plot::directSoil() {
    for (const int frame : {2, 3, 4}) plantArea_.at(frame, [this] { visibleAllItems(); });

    const auto live = [this](auto what) { return farm_.unlessEnded(what); };
    const kit::Action dug = live([this] {
        farm_.child("showel").visible = true;
        farm_.showHint("seedBox");
        farm_.vinka.show(pose::normal);
        plantArea_.gotoAndStop("end");
    });
    const auto stop = [this](kit::SoundId sound) {
        return [this, sound] { farm_.stopSound(sound); };
    };
    kit::direct(farm_,
                {
                    {"HoleIsDug", {{7, live(SOUND_DIG)}, {13, live(SOUND_DIG)}}, 20, dug},
                    {"SeedsAreSown",
                     {
                         {5, live(SOUND_SEED_DROP)},
                         {8, stop(SOUND_SEED_DROP)},
                         {12, [this] { farm_.child("seedBox").visible = true; }},
                         {15, live([this] { farm_.showHint("fr_waterCan"); })},
                     },
                     17,
                     live(farm_.vinka.to(pose::normal))},
                    {"PlantSprouts", {}, 20, live([this] { plantArea_.gotoAndStop("plant"); })},
                    {"PlantIsWatered",
                     {{5, live(SOUND_WATERING)}, {13, stop(SOUND_WATERING)}},
                     13,
                     live([this] { showGrow(); })},
                    {"PlantFlowers", {}, 14, live([this] { visibleAllItems(); })},
                    {"PlantFruits", {}, 14, live([this] { visibleAllItems(); })},
                });
}

void Plot::directSpadeAndRake() {
    const kit::Action scrape = farm_.unlessEnded(SOUND_DIG_3);
    const auto finished = [this](std::string tool, const char* delight) {
        return farm_.unlessEnded([this, tool, delight] {
            farm_.child(tool + "_tool").visible = true;
            farm_.child(tool + "_anim").visible = false;
            farm_.vinka.show(delight);
        });
    };
    kit::direct(farm_,
                {
                    {"SpadeDigs", {{2, scrape}, {9, scrape}}, 24, finished("spade", pose::clap)},
                    {"RakeRakes", {{2, scrape}, {5, scrape}}, 11, finished("rake", pose::laugh)},
                });
}

void Plot::takeTool(std::string_view name) {
    for (const Tool& tool : kTools) {
        if (tool.name != name) continue;
        farm_.child(name).visible = false;
        farm_.carrier.lift(farm_.child("D" + std::string(name)));
        farm_.clip("hand").gotoAndStop(5);
        if (name == "showel") farm_.child("hit1").takesInput = true;
        if (name == "seedBox") farm_.child("seedArea").visible = true;
        if (!tool.pose) return;
        plantArea_.gotoAndStop("blank");
        farm_.vinka.show(tool.pose);
    }
}

void Plot::useTool() {
    const std::string tool = farm_.carrier.carried()->name.substr(1);
    if (tool != "showel") farm_.sounds().stopAllSoundEffects();
    if (tool != "seedBox" && tool != "rake_tool") farm_.waiting.count = 0;

    if (tool == "showel") {
        plantArea_.gotoAndStop("dig");
        plantArea_.clip("dig_anim").gotoAndPlay(2);
    } else if (tool == "seedBox") {
        plantArea_.gotoAndStop("seed");
        plantArea_.clip("seed_anim").gotoAndPlay(2);
        farm_.child("seedArea").visible = false;
    } else if (tool == "spade_tool") {
        startAnimation("spade_anim");
    } else if (tool == "rake_tool") {
        startAnimation("rake_anim");
    }
    farm_.vinka.show(tool == "waterCan" ? pose::water : pose::lookDown);
    farm_.putDown();
}

void Plot::startAnimation(std::string_view name) {
    plantArea_.gotoAndStop("blank");
    kit::Clip& animation = farm_.clip(name);
    animation.visible = true;
    animation.gotoAndPlay(2);
}

void Plot::visibleAllItems() {
    const auto show = [this](const std::string& tool, bool atWork) {
        if (!atWork && !farm_.carrier.carries("D" + tool)) farm_.child(tool).visible = true;
    };
    show("waterCan", farm_.vinka.shows(pose::water));
    show("seedBox", plantArea_.currentLabel() == "seed");
    show("showel", plantArea_.currentLabel() == "dig");
}

void Plot::holdTools() {
    const bool digging = farm_.child("spade_anim").visible || farm_.child("rake_anim").visible ||
                         plantArea_.currentLabel() == "dig";
    for (const char* tool : {"showel", "spade_tool", "rake_tool"})
        farm_.child(tool).takesInput = !digging;
}

void Plot::showGrow() {
    const std::string_view stage = plantArea_.currentLabel();
    plantArea_.gotoAndStop(stage == "plant" ? "two" : stage == "two" ? "three" : "grow");
}

}  // namespace farmer
