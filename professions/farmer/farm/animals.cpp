/*
 * Directs the animals on the farm: the pig that comes for the cart's fruit, the rabbit, the crow
 * with the scarecrow, and the butterfly. onPress() turns a press into the start of a scene if the
 * clips involved are free, and the steps in roles() carry it on and put the clips back at its end.
 * There are no flags for what is going on: the current frame or label of a clip tells it, so a
 * scene that did not return its clips would block the next one. The rabbit's two visits share one
 * count of passes.
 */
#include "professions/farmer/farm/animals.h"

#include "kit/family.h"

#include "professions/farmer/farm/step3.h"
#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

constexpr char kAway[] = "blank";
constexpr char kCrow[] = "crow";
// The carrots that she may offer the rabbit, "carrot1" on.
constexpr kit::Family kCarrots{"carrot", 4};
// Those that the panel sends away.
constexpr const char* kSentAway[] = {kCrow, "pig2", "rabbit"};

// The rabbit's visits: one for a carrot, and one that digs and comes again from its label.
constexpr char kComesForCarrot[] = "rabbitEnter";
constexpr char kDigger[] = "RabbitDigs", kDigsAgain[] = "ani1";
constexpr int kDug = 16;

// The crow's scenes, and the perched one, which flies off once it sits.
constexpr char kPerches[] = "potty", kFliesPast[] = "getOut";
constexpr char kPerched[] = "crow2", kSits[] = "sit", kFliesOff[] = "goOut";

// The cart's fruit, which falls when the rabbit is away.
constexpr char kFallingFruit[] = "rhsMC.fallingFruit";

constexpr char kButterflyGoesOn[] = "continue";
// The hand's frame at the butterfly.
constexpr int kHandAtButterfly = 6;

}  // namespace

// Requests that roles() does not cover are added by hand, so a new label or frame used elsewhere
// in the class needs a row here.
std::vector<kit::Need> Animals::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::timeline);
    // The digger is wired in directRabbit() and not in roles(), so its frame and label have to be
    // listed separately.
    kit::add(rows, kit::namesOf({{kDigger, {kDug, kDigsAgain}}}, kit::Where::timeline));
    kit::add(rows, kit::namesOf({{pose::lookAtRabbit, {}}}, kit::Where::holder));
    kit::add(rows, kit::childrenOf(Step3_Farmer::kSymbol,
                                   {// The rabbit's stages that follow each other by number,
                                    // as the pack lays them out.
                                    {"rabbit", {kComesForCarrot, 2, 4, 5}},
                                    {kCrow, {kPerches, kFliesPast}},
                                    {"butterfly", {2, kButterflyGoesOn}},
                                    {"hand", {kHandAtButterfly}},
                                    {"pig", {}},
                                    {"rhsMC", {}, 1, true},
                                    {"scareMC", {2}}}));
    // sendAway() walks the same list, so an animal added to it is also checked for its "blank"
    // label.
    for (const char* animal : kSentAway)
        kit::add(rows, kit::childrenOf(Step3_Farmer::kSymbol, {{animal, {kAway}}}));
    rows.push_back({Step3_Farmer::kSymbol, kFallingFruit, {2}});
    rows.push_back(kCarrots.only(Step3_Farmer::kSymbol));
    // The perched crow exists only in one scene of `crow`, so the request says which label shows
    // it.
    rows.push_back({.clip = Step3_Farmer::kSymbol,
                    .child = std::string(kCrow) + "." + kPerched,
                    .frames = {kSits, kFliesOff},
                    .sentTo = {kPerches}});
    return rows;
}

Animals::Animals(Step3_Farmer& farm)
    : farm_(farm),
      fallingFruit_(farm.clip(kFallingFruit)),
      pig_(farm.clip("pig")),
      rabbit_(farm.clip("rabbit")),
      crow_(farm.clip(kCrow)),
      butterfly_(farm.clip("butterfly")) {
    // tipTheCart() works only while the rabbit is on this label, so the farm has to begin with it
    // away.
    rabbit_.gotoAndStop(kAway);
    kit::direct(farm_, roles(), *this);
    directRabbit();
    directButterfly();
}

kit::Roles<Animals> Animals::roles() {
    using Self = Animals;
    const auto live = &FarmCues<Self>::live;
    const auto sound = &FarmCues<Self>::sound;
    const auto vinka = [live](const char* pose) {
        return live([pose](Self& self) { self.farm_.vinka.show(pose); });
    };
    const auto stop = [](kit::SoundId sound) {
        return [sound](Self& self) { self.farm_.stopSound(sound); };
    };

    // The cart and the pig
    const auto pigRuns = live([](Self& self) { self.pig_.play(); });
    // She laughs or is shocked as the pig reaches the fruit, and only the shock has its sound
    // played here. The fruit is hidden but not yet rewound, so the cart cannot be tipped again
    // while the pig is still running.
    const auto gobbles = live([](Self& self) {
        const bool laughs = self.vinkaPigArr_.draw(self.farm_.random()) == PigReaction::laugh;
        self.farm_.vinka.show(laughs ? pose::laugh : pose::shock);
        if (!laughs) self.farm_.playSound(SOUND_VINKA_SURPRISED);
        self.fallingFruit_.visible = false;
    });
    // Frame 1 of both clips is what tipTheCart() and offerACarrot() test for, so this step at the
    // pig's frame 84 opens the cart and the carrots again.
    const auto resetVegCart = live([](Self& self) {
        self.pig_.gotoAndStop(1);
        self.fallingFruit_.gotoAndStop(1);
        self.fallingFruit_.visible = true;
    });

    // The rabbit
    const auto arrives = live([](Self& self) {
        // A digger that was interrupted by a carrot may have left a count of 1 or 2, which would
        // cut the eating short.
        self.loopCntR_ = 0;
        self.farm_.vinka.show(pose::lookAtRabbit);
        self.nextStage();
    });
    // The chewing starts anew on frame 11 of each pass and may still sound when the second one
    // ends, so it is stopped before the rabbit moves on.
    const auto hasEaten = live([](Self& self) {
        self.farm_.stopSound(SOUND_RABBIT_EATING_CARROT);
        self.farm_.vinka.show(pose::normal);
        self.nextStage();
    });
    const auto gone = [](Self& self) { self.rabbit_.gotoAndStop(kAway); };
    const auto eating = kit::loop(35, 2, &Self::loopCntR_).runningOn().resetting().playingOn();

    // The crow and the scarecrow
    const auto landed = [](Self& self) { self.crow_.clip(kPerched).gotoAndStop(1); };
    const auto stands = [](Self& self) { self.farm_.clip("scareMC").gotoAndStop(1); };

    // The butterfly
    const auto pointed = [](Self& self) { self.farm_.clip("hand").gotoAndStop(kHandAtButterfly); };
    const auto flownOff = [](Self& self) { self.butterfly_.gotoAndStop(1); };
    // clang-format off
    return {
        {"FruitFalls",      {{2, sound(SOUND_FRUIT_DROP)}},                                                  7,  pigRuns},
        {"PigRuns",         {{7, sound(SOUND_PIG)}, {13, gobbles}, {24, sound(SOUND_PIG_RUNNING)}},          84, resetVegCart},

        {"RabbitComes",     {{2, sound(SOUND_BUNNY_ENTRY)}},                                                 8,  arrives},
        {"RabbitEats",      {{11, sound(SOUND_RABBIT_EATING_CARROT)}},                                       eating, hasEaten},
        {"RabbitHopsOff",   {},                                                                              51, gone},
        {"RabbitJumpsOff",  {{4, sound(SOUND_JUMP)}},                                                        15, gone},

        {"CrowPerches",     {{6, sound(SOUND_CROW)}, {15, sound(SOUND_CROW)}, {18, vinka(pose::lookAtCrow)}, {19, vinka(pose::laugh)}}, 24, landed},
        {"CrowFliesPast",   {{4, sound(SOUND_CROW_FLY)}},                                                    10},
        {"ScarecrowShakes", {},                                                                              9,  stands},

        {"ButterflyVisits", {{8, pointed}, {14, vinka(pose::lookAtButterfly)}, {24, stop(SOUND_LAUGH)}, {24, vinka(pose::clap)}, {31, stop(SOUND_VINKA_CLAP)}}, 37, flownOff},
    };
    // clang-format on
}

void Animals::onPress(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    if (event.is("rhsMC")) tipTheCart();
    if (kCarrots.of(name)) offerACarrot();
    if (event.is("scareMC")) shakeTheScarecrow();
    // The flush is tried only for a press on the crow itself, and the caw is played only if a
    // sitting bird really flew off.
    if (event.is(kPerched) && flushTheCrow()) farm_.playSound(SOUND_CROW);
}

void Animals::sendAway() {
    for (const char* animal : kSentAway) farm_.clip(animal).gotoAndStop(kAway);
}

void Animals::tipTheCart() {
    // Fruit that is off its first frame is still falling or waiting for the pig's return, and the
    // scene does not start while a rabbit is about.
    if (fallingFruit_.currentFrame() != 1 || rabbit_.currentLabel() != kAway) return;
    farm_.hideHint();
    fallingFruit_.gotoAndPlay(2);
    farm_.waiting.count = 0;
}

void Animals::offerACarrot() {
    // The pig must be back at its start, and a rabbit that is already on its way is not sent for
    // again.
    if (pig_.currentFrame() == 1 && rabbit_.currentLabel() != kComesForCarrot)
        rabbit_.gotoAndStop(kComesForCarrot);
}

// The stages must lie on neighbouring frames in the order of the visit, since no label is checked
// here.
void Animals::nextStage() {
    rabbit_.gotoAndStop(rabbit_.currentFrame() + 1);
}

// The digger comes back to its label, so it counts its own passes.
void Animals::directRabbit() {
    farm_.at(kDigger, kDug,
             [this, scold = farm_.unlessEnded(farm_.vinka.to(pose::no))](kit::Clip& digger) {
                 // The first time frame 16 comes Vinka scolds, the second time the clip plays
                 // again from "ani1", and the third time the count is cleared and the rabbit moves
                 // on.
                 switch (++loopCntR_) {
                     case 1: return scold();
                     case 2: return digger.gotoAndPlay(kDigsAgain);
                     default: loopCntR_ = 0; return nextStage();
                 }
             });
}

void Animals::randomCrow() {
    crow_.gotoAndStop(farm_.randomRange(1, 2) == 1 ? kPerches : kFliesPast);
}

// The scarecrow may shake with the crow away or flying past, which shows no perched one.
bool Animals::flushTheCrow() {
    if (crow_.currentLabel() != kPerches) return false;
    kit::Clip& bird = crow_.clip(kPerched);
    // A bird that is still landing or already flying off is not on this label, so a second press
    // does not restart its flight.
    if (bird.currentLabel() != kSits) return false;
    bird.gotoAndPlay(kFliesOff);
    return true;
}

void Animals::shakeTheScarecrow() {
    // The scarecrow is back on frame 1 only when its shake has ended, so presses in between do not
    // start it over.
    if (kit::Clip& scarecrow = farm_.clip("scareMC"); scarecrow.currentFrame() == 1) {
        scarecrow.gotoAndPlay(2);
        farm_.hideHint();
        farm_.vinka.show(pose::scared);
        farm_.playSound(SOUND_SCARECROW);
    }
    // This comes after the shake so that her laugh replaces the scared pose just shown. It is
    // tried even while the scarecrow is still shaking.
    if (flushTheCrow()) {
        farm_.playSound(SOUND_SCARECROW);
        farm_.vinka.show(pose::laughAtScarecrow);
    }
}

void Animals::directButterfly() {
    butterfly_.onClick([this](auto&) {
        // Frame 8 is where roles() puts the hand beside the butterfly, so a click counts only
        // while the hand is pointing there. The click puts the hand back and lets the butterfly
        // fly on to frame 37, which returns it to its start.
        if (butterfly_.currentFrame() != 8 || farm_.hasEnded()) return;
        farm_.clip("hand").gotoAndStop(1);
        butterfly_.gotoAndPlay(kButterflyGoesOn);
    });
}

}  // namespace farmer
