/*
 * Leads the player through digging, sowing, watering and giving Vinka the plant, one step at a
 * time. A first press lifts a prop's copy and a second one over the plot uses it; digDone and
 * seedDone then open the next step. After laughVinka her laugh ends in givePlant, the plant is
 * carried to her, and her last pose adds the door whose frame 8 opens the next farm screen.
 * nextAction_ says what is due and the hand's frame says what is held, and onDown needs the two to
 * agree.
 */
#include "professions/farmer/farm/step2.h"

#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

struct Prop {
    // Also names the carried copy once "D" is put in front.
    std::string_view name;
    std::string_view work;  // the plot's label
};

// In the order of the steps.
constexpr std::array<Prop, 3> kProps{{{"showel", "dig"}, {"seed", "seed"}, {"waterCan", "water"}}};

constexpr char kNormal[] = "VinkaNormal_Farmer";

// The hand's frames gate the steps.
constexpr int kHandAway = 1, kCarryProp = 2, kTakePlant = 6, kCarryPlant = 7;

}  // namespace

Step2_Farmer::Step2_Farmer(FarmerDressup& root) : Screen(root, kSymbol), farmer_(root) {
    // Dresses each figure as it is swapped in, so an outfit set by setDressup is put on at the
    // next swap.
    vinka_.afterSwap = [this](Clip& figure) { outfit_.dress(figure); };
    vinka_.define({
        {"VinkaLaugh3_Farmer",
         {},
         kit::loop(8, 4, loopCntrV_).resetting(),
         [this] { givePlant(); }},
        {"VinkaWithPlant_Farmer",
         {},
         kit::loop(14, 2, loopCntrV_).resetting(),
         [this] { addDoor("Door2_Farmer"); }},
    });
    vinka_.show(kNormal);

    for (size_t i = 0; i < kProps.size(); ++i) {
        Clip& prop = clip(kProps[i].name);
        // prop is captured as the clip itself, which outlives this turn of the loop. Restarting
        // the wait here makes the prop shake, rest and shake again until it is used.
        const auto shakingDone = [this, &prop, i] {
            prop.gotoAndStop(1);
            shakes_[i].restart();
        };
        kit::direct(*this, prop,
                    {.ending = kit::loop(6, 5, loopCntr_).resetting(), .then = shakingDone});
    }
    for (const char* later : {"seed", "waterCan", "vinkaHit"}) child(later).takesInput = false;
    at("Door2_Farmer", 8, [this](Clip&) { farmer_.createStep3(); });
    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

// Her hands stay free for the plant.
void Step2_Farmer::setDressup() {
    outfit_ = farmer_.outfit;
    // Clears the slot in this screen's copy; the farmer's own outfit keeps it.
    outfit_[kit::Slot::lhs] = {};
}

kit::Clip& Step2_Farmer::propOf(Step step) {
    // Takes one of the first three steps only; plant and none have no prop and would index past
    // the array.
    return clip(kProps[static_cast<size_t>(step)].name);
}

void Step2_Farmer::onEnter() {
    if (firstHint_.tickOnce()) {
        // Until this first hint the step is none, and onDown lifts nothing.
        nextAction_ = Step::showel;
        propOf(Step::showel).gotoAndPlay(2);
    }
    for (size_t i = 0; i < kProps.size(); ++i) {
        if (shakes_[i].tickOnce()) clip(kProps[i].name).gotoAndPlay(2);
    }
}

void Step2_Farmer::beginStep(Step step) {
    vinka_.show(kNormal);
    // Meant for seed and water alone. The prop of the step before, hidden since it was lifted, is
    // shown again but can no longer be pressed.
    Clip& used = propOf(step == Step::seed ? Step::showel : Step::seed);
    used.takesInput = false;
    used.visible = true;
    propOf(step).takesInput = true;
    propOf(step).gotoAndPlay(2);
    shakes_[static_cast<size_t>(step)].restart();
    nextAction_ = step;
}

void Step2_Farmer::onDown(const kit::PointerEvent& event) {
    // A load is set down by a press over its target, and this is tested before the press can count
    // as a new pick.
    if (carrier_.carried() && handFrame() == kCarryProp && carrier_.isOver("hit1"))
        return useProp();
    if (carrier_.carries("Dplant") && handFrame() == kCarryPlant && carrier_.isOver("vinkaHit"))
        return handOver();

    const std::string& pressed = event.name();
    if (pressed == "showel" || pressed == "seed" || pressed == "waterCan") {
        clip("hand").gotoAndStop(kCarryProp);
        if (carrier_.carried() || nextAction_ == Step::none) return;
        event.target.visible = false;
        carrier_.lift(child("D" + pressed));
    } else if (pressed == "hit1" && nextAction_ == Step::plant && handFrame() == kTakePlant) {
        carrier_.lift(child("Dplant"));
        child("vinkaHit").takesInput = true;
        clip("hand").gotoAndStop(kCarryPlant);
        clip("plant").gotoAndStop("blank");
    }
}

void Step2_Farmer::useProp() {
    const auto step = static_cast<size_t>(nextAction_);
    // Keeps plant (3) and none (4) from indexing the three props.
    if (step >= kProps.size()) return;
    clip("plant").gotoAndStop(kProps[step].work);
    // Stops the waiting shake, which would otherwise start the prop while it is at work.
    shakes_[step].on = false;
    vinka_.show("VinkaLookAtDown_Farmer");
    clip("hand").gotoAndStop(kHandAway);
    carrier_.putDown();
}

void Step2_Farmer::laughVinka() {
    vinka_.show("VinkaLaugh3_Farmer");
    clip("plant").gotoAndStop("plant");
}

void Step2_Farmer::givePlant() {
    stopSound(SOUND_LAUGH);
    vinka_.show(kNormal);
    // This frame, together with the step set below, is what lets a press on hit1 pick up the
    // plant.
    clip("hand").gotoAndStop(kTakePlant);
    nextAction_ = Step::plant;
}

void Step2_Farmer::handOver() {
    child("vinkaHit").takesInput = false;
    clip("hand").gotoAndStop(kHandAway);
    carrier_.putDown();
    vinka_.show("VinkaWithPlant_Farmer");
}

void Step2_Farmer::addDoor(std::string_view symbol) {
    // A second call leaves the door that is already there alone.
    if (find(symbol)) return;
    Clip& door = addClip(symbol);
    door.name = symbol;
    for (const char* leaf : {"door1", "door2"}) door.clip(leaf).gotoAndPlay("start");
}

}  // namespace farmer
