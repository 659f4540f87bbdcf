/*
 * Runs the gardening: a press lifts a tool's carried copy, a second press over the plot sets it to
 * work, and the cues in roles() finish the job when its animation ends. The state is spread over
 * what is on show: the plot's label, Vinka's pose, the carried clip and the visibility of the
 * tools and of the two separate animations. visibleAllItems and holdTools work out from these
 * which tools may be seen or taken, so a change of stage or pose also affects the tools. Watering
 * is finished by the farm, which calls showGrow when Vinka's pouring ends.
 */
#include "professions/farmer/farm/plot.h"

#include "professions/farmer/farm/step3.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

struct Tool {
    // Names the tool lying on the farm; with a "D" in front it names the copy that is carried, as
    // "rake_tool" and "Drake_tool".
    std::string_view name;
    const char* pose;  // of Vinka as it is taken; null leaves her, and the plot, as they are
};

constexpr Tool kTools[] = {
    {"showel", pose::lookDown},     {"seedBox", pose::lookBack},   {"waterCan", nullptr},
    {"spade_tool", pose::lookDown}, {"rake_tool", pose::lookBack},
};

constexpr char kPlot[] = "plantArea";
// The plot's stages, by its labels.
namespace stage {
// The order of growth is set by showGrow and the cues, not by this list. Note that the dug hole
// has the label "end".
constexpr char blank[] = "blank", dig[] = "dig", hole[] = "end", seed[] = "seed",
               sprouts[] = "grow", plant[] = "plant", flowers[] = "two", fruits[] = "three";
}

// Its first stages of work, on which the tools not in use come back.
constexpr int kFirstStages[] = {2, 3, 4};

// The plot's own digger on the stages of digging and sowing, which plays from its frame 2.
struct Digger {
    const char* stage;
    const char* name;
};
constexpr Digger kDigs{stage::dig, "dig_anim"}, kSows{stage::seed, "seed_anim"};
constexpr int kDiggerStarts = 2;

// The stage comes first, because the digger is a child of the plot on that stage.
void start(kit::Clip& plot, const Digger& digger) {
    plot.gotoAndStop(digger.stage);
    plot.clip(digger.name).gotoAndPlay(kDiggerStarts);
}

// The hand's frame at the plot.
constexpr int kHandAtPlot = 5;

// Frames of the farm's hint clip. The first has the same text as a tool's name but is used here as
// a label.
constexpr char kSowHint[] = "seedBox", kWaterHint[] = "fr_waterCan";

}  // namespace

std::vector<kit::Need> Plot::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::timeline);
    kit::Child plot{kPlot,
                    {stage::blank, stage::dig, stage::hole, stage::seed, stage::sprouts,
                     stage::plant, stage::flowers, stage::fruits}};
    for (const int frame : kFirstStages) plot.frames.push_back(frame);
    std::vector<kit::Child> children = {
        std::move(plot),           {"hand", {kHandAtPlot}}, {"hit1", {}, 1, true},
        {"seedArea", {}, 1, true}, {"spade_anim", {2}},     {"rake_anim", {2}},
    };
    // As a tool is used, and as one is taken.
    std::vector<kit::Asks> poses = {{pose::water, {}}, {pose::lookDown, {}}};
    // Both the tool and its carried copy are asked for, as takeTool builds the second name at run
    // time.
    for (const Tool& tool : kTools) {
        children.push_back({std::string(tool.name), {}, 1, true});
        children.push_back({"D" + std::string(tool.name), {}, 1, true});
        if (tool.pose) poses.push_back({tool.pose, {}});
    }
    kit::add(rows, kit::childrenOf(Step3_Farmer::kSymbol, std::move(children)));
    kit::add(rows, kit::namesOf(std::move(poses), kit::Where::holder));
    rows.push_back({Step3_Farmer::kSymbol, Step3_Farmer::kHint, {kSowHint, kWaterHint}});
    for (const Digger& digger : {kDigs, kSows}) {
        rows.push_back({.clip = Step3_Farmer::kSymbol,
                        .child = std::string(kPlot) + "." + digger.name,
                        .frames = {kDiggerStarts},
                        .sentTo = {digger.stage}});
    }
    return rows;
}

Plot::Plot(Step3_Farmer& farm) : farm_(farm), plantArea_(farm.clip(kPlot)) {
    // Turned on when the shovel is first taken, and not turned off again by this class.
    farm_.child("hit1").takesInput = false;
    for (const int frame : kFirstStages) plantArea_.at(frame, [this] { visibleAllItems(); });
    kit::direct(farm_, roles(), *this);
}

kit::Roles<Plot> Plot::roles() {
    using Self = Plot;
    const auto live = &FarmCues<Self>::live;
    const auto sound = &FarmCues<Self>::sound;
    const auto stop = [](kit::SoundId sound) {
        return [sound](Self& self) { self.farm_.stopSound(sound); };
    };
    const auto toolsBack = live([](Self& self) { self.visibleAllItems(); });
    // Ends the digging. The shovel is shown by hand because the plot is still on "dig" here, and
    // visibleAllItems counts that as the shovel being at work, even when Vinka's change of pose
    // calls it.
    const auto dug = live([](Self& self) {
        self.farm_.child("showel").visible = true;
        self.farm_.showHint(kSowHint);
        self.farm_.vinka.show(pose::normal);
        self.plantArea_.gotoAndStop(stage::hole);
    });
    // Brings the box back at frame 12, while the plot is still on "seed" and visibleAllItems would
    // leave it hidden.
    const auto sown = [](Self& self) { self.farm_.child("seedBox").visible = true; };
    const auto askForWater = live([](Self& self) { self.farm_.showHint(kWaterHint); });
    const auto rest = live([](Self& self) { self.farm_.vinka.show(pose::normal); });
    // Needs no second watering: the first one brings up the sprouts, and they turn into the plant
    // by themselves.
    const auto sprouted = live([](Self& self) { self.plantArea_.gotoAndStop(stage::plant); });
    const auto scrape = sound(SOUND_DIG_3);
    // Takes the stem that the two clips share: "spade" shows spade_tool again and hides
    // spade_anim. Hiding the animation is also what lets holdTools release the digging tools.
    const auto finished = [live](std::string tool, const char* delight) {
        return live([tool, delight](Self& self) {
            self.farm_.child(tool + "_tool").visible = true;
            self.farm_.child(tool + "_anim").visible = false;
            self.farm_.vinka.show(delight);
        });
    };
    // clang-format off
    return {
        {"HoleIsDug",      {{7, sound(SOUND_DIG)}, {13, sound(SOUND_DIG)}},                                             20, dug},
        {"SeedsAreSown",   {{5, sound(SOUND_SEED_DROP)}, {8, stop(SOUND_SEED_DROP)}, {12, sown}, {15, askForWater}},   17, rest},
        {"PlantSprouts",   {},                                                                                          20, sprouted},
        {"PlantFlowers",   {},                                                                                          14, toolsBack},
        {"PlantFruits",    {},                                                                                          14, toolsBack},
        {"SpadeDigs",      {{2, scrape}, {9, scrape}},                                                                  24, finished("spade", pose::clap)},
        {"RakeRakes",      {{2, scrape}, {5, scrape}},                                                                  11, finished("rake", pose::laugh)},
    };
    // clang-format on
}

void Plot::takeTool(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    for (const Tool& tool : kTools) {
        if (!event.is(tool.name)) continue;
        farm_.child(name).visible = false;
        // Must come before the change of pose below: that swap calls visibleAllItems, which would
        // show a tool that is neither carried nor at work.
        farm_.carrier.lift(farm_.child("D" + std::string(name)));
        farm_.clip("hand").gotoAndStop(kHandAtPlot);
        if (name == "showel") farm_.child("hit1").takesInput = true;
        if (name == "seedBox") farm_.child("seedArea").visible = true;
        // The can leaves here, so the plot keeps its stage. The other tools clear it to "blank",
        // which would lose the growth that the water is meant to advance.
        if (!tool.pose) return;
        plantArea_.gotoAndStop(stage::blank);
        farm_.vinka.show(tool.pose);
    }
}

void Plot::useTool() {
    // Something must be carried, and not the apple; the farm's onDown checks both. Dropping the
    // "D" gives the tool's name, as "DseedBox" gives "seedBox".
    const std::string tool = farm_.carrier.carried()->name.substr(1);
    if (tool != "showel") farm_.sounds().stopAllSoundEffects();
    // Starts the idle wait over for the shovel, the can and the spade; sowing and raking let it
    // run on.
    if (tool != "seedBox" && tool != "rake_tool") farm_.waiting.count = 0;

    if (tool == "showel") {
        start(plantArea_, kDigs);
    } else if (tool == "seedBox") {
        start(plantArea_, kSows);
        farm_.child("seedArea").visible = false;
    } else if (tool == "spade_tool") {
        startAnimation("spade_anim");
    } else if (tool == "rake_tool") {
        startAnimation("rake_anim");
    }
    // For the can this pose is the whole of the work: nothing happens to the plot until the
    // pouring is over. It comes after the plot's change of stage, so that the swap finds a shovel
    // or seed box already at work and leaves it hidden.
    farm_.vinka.show(tool == "waterCan" ? pose::water : pose::lookDown);
    farm_.putDown();
}

// The plot is cleared because these two animations are children of the farm, not of the plot. They
// stay visible until their closing cue hides them.
void Plot::startAnimation(std::string_view name) {
    plantArea_.gotoAndStop(stage::blank);
    kit::Clip& animation = farm_.clip(name);
    animation.visible = true;
    animation.gotoAndPlay(2);
}

void Plot::visibleAllItems() {
    // Shows tools but never hides one, so it can be called at any moment. With the plot on "seed"
    // and nothing carried, the can and the shovel appear and the box stays away.
    const auto show = [this](const std::string& tool, bool atWork) {
        if (!atWork && !farm_.carrier.carries("D" + tool)) farm_.child(tool).visible = true;
    };
    show("waterCan", farm_.vinka.shows(pose::water));
    show("seedBox", plantArea_.currentLabel() == stage::seed);
    show("showel", plantArea_.currentLabel() == stage::dig);
}

// Worked out afresh at each call, so no cue has to give the tools back. The seed box and the can
// are not held.
void Plot::holdTools() {
    const bool digging = farm_.child("spade_anim").visible || farm_.child("rake_anim").visible ||
                         plantArea_.currentLabel() == stage::dig;
    for (const char* tool : {"showel", "spade_tool", "rake_tool"})
        farm_.child(tool).takesInput = !digging;
}

void Plot::showGrow() {
    // Plant goes to flowers and flowers to fruits; any other stage, fruits and blank among them,
    // starts again at the sprouts.
    const std::string_view now = plantArea_.currentLabel();
    plantArea_.gotoAndStop(now == stage::plant     ? stage::flowers
                           : now == stage::flowers ? stage::fruits
                                                   : stage::sprouts);
}

}  // namespace farmer
