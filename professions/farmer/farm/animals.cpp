#include "professions/farmer/farm/animals.h"

#include "professions/farmer/farm/step3.h"
#include "professions/farmer/sounds.h"

namespace farmer {

Animals::Animals(Step3_Farmer& farm)
    : farm_(farm),
      fallingFruit_(farm.clip("rhsMC.fallingFruit")),
      pig_(farm.clip("pig")),
      rabbit_(farm.clip("rabbit")),
      crow_(farm.clip("crow")),
      butterfly_(farm.clip("butterfly")) {
    rabbit_.gotoAndStop("blank");
    directPig();
    directRabbit();
    directCrow();
    directButterfly();
}

void Animals::onPress(std::string_view name) {
    if (name == "rhsMC") tipTheCart();
    if (name.starts_with("carrot")) offerACarrot();
    if (name == "scareMC") shakeTheScarecrow();
    if (name == "crow2" && flushTheCrow()) farm_.playSound(SOUND_CROW);
}

void Animals::sendAway() {
    for (const char* animal : {"crow", "pig2", "rabbit"}) farm_.clip(animal).gotoAndStop("blank");
}

void Animals::tipTheCart() {
    if (fallingFruit_.currentFrame() != 1 || rabbit_.currentLabel() != "blank") return;
    farm_.hideHint();
    fallingFruit_.gotoAndPlay(2);
    farm_.waiting.count = 0;
}

void Animals::directPig() {
    const auto live = [this](auto what) { return farm_.unlessEnded(what); };
    const kit::Action gobbles = live([this] {
        const bool laughs = vinkaPigArr_.draw(farm_.random()) == PigReaction::laugh;
        farm_.vinka.show(laughs ? pose::laugh : pose::shock);
        if (!laughs) farm_.playSound(SOUND_VINKA_SURPRISED);
        fallingFruit_.visible = false;
    });
    const kit::Action resetVegCart = live([this] {
        pig_.gotoAndStop(1);
        fallingFruit_.gotoAndStop(1);
        fallingFruit_.visible = true;
    });
    kit::direct(farm_,
                {
                    {"FruitFalls", {{2, live(SOUND_FRUIT_DROP)}}, 7, live([this] { pig_.play(); })},
                    {"PigRuns",
                     {{7, live(SOUND_PIG)}, {13, gobbles}, {24, live(SOUND_PIG_RUNNING)}},
                     84,
                     resetVegCart},
                });
}

void Animals::offerACarrot() {
    if (pig_.currentFrame() == 1 && rabbit_.currentLabel() != "rabbitEnter")
        rabbit_.gotoAndStop("rabbitEnter");
}

void Animals::directRabbit() {
    const auto live = [this](auto what) { return farm_.unlessEnded(what); };
    const kit::Action next = [this] { rabbit_.gotoAndStop(rabbit_.currentFrame() + 1); };
    const kit::Action gone = [this] { rabbit_.gotoAndStop("blank"); };
    const kit::Action arrives = live([this, next] {
        loopCntR_ = 0;
        farm_.vinka.show(pose::lookAtRabbit);
        next();
    });
    const kit::Action hasEaten = live([this, next] {
        farm_.stopSound(SOUND_RABBIT_EATING_CARROT);
        farm_.vinka.show(pose::normal);
        next();
    });
    kit::direct(farm_, {
                           {"RabbitComes", {{2, live(SOUND_BUNNY_ENTRY)}}, 8, arrives},
                           {"RabbitEats",
                            {{11, live(SOUND_RABBIT_EATING_CARROT)}},
                            kit::loop(35, 2, loopCntR_).runningOn().resetting().playingOn(),
                            hasEaten},
                           {"RabbitHopsOff", {}, 51, gone},
                           {"RabbitJumpsOff", {{4, live(SOUND_JUMP)}}, 15, gone},
                       });
    farm_.at("RabbitDigs", 16,
             [this, next, scold = live(farm_.vinka.to(pose::no))](kit::Clip& digger) {
                 switch (++loopCntR_) {
                     case 1: return scold();
                     case 2: return digger.gotoAndPlay("ani1");
                     default: loopCntR_ = 0; return next();
                 }
             });
}

void Animals::randomCrow() {
    crow_.gotoAndStop(farm_.randomRange(1, 2) == 1 ? "potty" : "getOut");
}

bool Animals::flushTheCrow() {
    kit::Clip* bird = crow_.findClip("crow2");
    if (!bird || bird->currentLabel() != "sit") return false;
    bird->gotoAndPlay("goOut");
    return true;
}

void Animals::shakeTheScarecrow() {
    if (kit::Clip& scarecrow = farm_.clip("scareMC"); scarecrow.currentFrame() == 1) {
        scarecrow.gotoAndPlay(2);
        farm_.hideHint();
        farm_.vinka.show(pose::scared);
        farm_.playSound(SOUND_SCARECROW);
    }
    if (flushTheCrow()) {
        farm_.playSound(SOUND_SCARECROW);
        farm_.vinka.show(pose::laughAtScarecrow);
    }
}

void Animals::directCrow() {
    const auto live = [this](auto what) { return farm_.unlessEnded(what); };
    kit::direct(farm_,
                {
                    {"CrowPerches",
                     {
                         {6, live(SOUND_CROW)},
                         {15, live(SOUND_CROW)},
                         {18, live(farm_.vinka.to(pose::lookAtCrow))},
                         {19, live(farm_.vinka.to(pose::laugh))},
                     },
                     24,
                     [this] { crow_.clip("crow2").gotoAndStop(1); }},
                    {"CrowFliesPast", {{4, live(SOUND_CROW_FLY)}}, 10},
                    {"ScarecrowShakes", {}, 9, [this] { farm_.clip("scareMC").gotoAndStop(1); }},
                });
}

void Animals::directButterfly() {
    const auto live = [this](auto what) { return farm_.unlessEnded(what); };
    kit::direct(farm_, {
                           {"ButterflyVisits",
                            {
                                {8, [this] { farm_.clip("hand").gotoAndStop(6); }},
                                {14, live(farm_.vinka.to(pose::lookAtButterfly))},
                                {24, [this] { farm_.stopSound(SOUND_LAUGH); }},
                                {24, live(farm_.vinka.to(pose::clap))},
                                {31, [this] { farm_.stopSound(SOUND_VINKA_CLAP); }},
                            },
                            37,
                            [this] { butterfly_.gotoAndStop(1); }},
                       });
    butterfly_.onClick([this](auto&) {
        if (butterfly_.currentFrame() != 8 || farm_.hasEnded()) return;
        farm_.clip("hand").gotoAndStop(1);
        butterfly_.gotoAndPlay("continue");
    });
}

}  // namespace farmer
