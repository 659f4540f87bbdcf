/*
 * Turns presses into what the child does in the restaurant. With empty hands a press goes through
 * use(), which picks something up or works a button; then drop() compares what is carried with the
 * rows of kDrops and calls the Service method of the first match. Each frame ticks the camera
 * button and the service, until Next sets endGame_, which stops both ticks and presses and leaves
 * Vinka's closing laugh to bring the level-up panel.
 */
#include "professions/chef/restaurant/restaurant.h"

#include "kit/level_up_panel.h"
#include "professions/chef/sounds.h"

namespace chef {
namespace {

constexpr char kCarriedDish[] = "DFood";

// The child that is carried, the child it must be over, and what the service then does. Water held
// over both Vinka and Zidiz goes to Vinka, whose row stands first.
struct Drop {
    std::string_view copy;
    std::string_view area;
    void (Service::*give)();
};

// The first that matches acts.
constexpr Drop kDrops[] = {
    {kCarriedDish, "hitFood", &Service::serveDish},
    {"DWater", "vinkaMC", &Service::giveVinkaWater},
    {"DWater", "zidizHit", &Service::giveZidizWater},
    {"DNapkin", "zidizHit", &Service::giveNapkin},
    {"DSpoon", "zidizHit", &Service::giveSpoon},
};

kit::CameraButton::Setup cameraButton() {
    return {.shakeSound = SOUND_CAMERA_SHAKE,
            .appearSound = SOUND_CAMERA_APPEAR,
            .awayFrames = 200,
            .shakePasses = 1};
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step4_Chef::names() {
    std::vector<kit::Need> rows = Service::names(kSymbol);
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    std::vector<engine::Frame> dishes;
    for (int n = 1; n <= Service::kDishes; ++n) {
        rows.push_back({kSymbol, Service::dish(n), {}, 1, true});
        dishes.push_back(Service::dish(n));
    }
    rows.push_back(Service::kDishNames.only(kSymbol));
    // The copy of a dish shows whichever was picked up.
    kit::add(rows, kit::childrenOf(kSymbol, {{kCarriedDish, std::move(dishes)},
                                             {"btnNext", {}, 1, true},
                                             {"glass1", {}, 1, true},
                                             {"glass2", {}, 1, true},
                                             {"hand", {}},
                                             {"napkin", {}, 1, true},
                                             {"tableSpoon", {}, 1, true}}));
    kit::add(rows, kit::cameraNames(kSymbol, cameraButton()));
    // What is carried, and where it is put down.
    for (const Drop& row : kDrops) {
        rows.push_back({kSymbol, std::string(row.copy), {}, 1, true});
        rows.push_back({kSymbol, std::string(row.area), {}, 1, true});
    }
    return rows;
}

// carrier_ has to be declared before service_, which keeps a reference to it and asks it whether
// something is still in hand.
Step4_Chef::Step4_Chef(ChefDressup& root)
    : Screen(root, kSymbol),
      carrier_(*this),
      service_(*this, root.outfit, carrier_),
      camera_(root, *this, {.hidden = {"btnCamera", "btnNext"}, .shootsDuringFlash = true}),
      cameraButton_(*this, cameraButton()) {
    // Service has already defined her working clips on the same holder; this adds the laugh, whose
    // counter belongs to the screen.
    service_.vinka.define(vinkaRoles(), *this);
    onFrame([this] {
        if (endGame_) return;
        cameraButton_.tick();
        service_.tick();
    });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

kit::Roles<Step4_Chef> Step4_Chef::vinkaRoles() {
    const auto endTheGame = [](Step4_Chef& self) {
        // Tested for equality because the loop never ends: the count goes on past 5, and the panel
        // must open once.
        if (self.loopCntrV_ == 5)
            kit::showLevelUp(static_cast<kit::ProfessionRoot&>(self.root()), self);
    };
    // She laughs on behind the panel, which comes with her sixth pass.
    return {{"VinkaEndLaugh2_Chef",
             {{2, SOUND_VINKA_LAUGH, kit::When::firstPass}, {7, endTheGame}},
             kit::loop(7, kit::kForever, &Step4_Chef::loopCntrV_)}};
}

void Step4_Chef::onDown(const kit::PointerEvent& event) {
    if (endGame_) return;
    // With something in hand, a press can only put it down; away from its area it stays in hand.
    if (!carrier_.carried()) use(event);
    drop();
}

void Step4_Chef::use(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    if (event.is("btnCamera")) return takePicture();
    if (event.is("btnNext")) return endService();

    if (Service::kDishNames.of(name)) {
        pickUpDish(name);
    } else if (event.is("glass1") || event.is("glass2")) {
        carrier_.lift(child("DWater"));
    } else if (event.is("napkin")) {
        carrier_.lift(child("DNapkin"));
    } else if (event.is("tableSpoon")) {
        if (!service_.plateIsEmpty()) carrier_.lift(child("DSpoon"));
    } else if (event.is("phone")) {
        service_.answerPhone();
    } else if (event.is("swipMachine")) {
        service_.swipeCard();
    } else if (event.is("notepad")) {
        service_.takeOrder();
    } else {
        return;
    }
    service_.restartIdle();
}

void Step4_Chef::pickUpDish(const std::string& name) {
    service_.selectDish(name);
    clip(kCarriedDish).gotoAndStop(name);
    carrier_.lift(child(kCarriedDish));
    clip("hand").gotoAndStop(2);

    Node& dish = child(name);
    // What is carried is a copy, so the counter's own dish is replaced at once, growing and fading
    // in again.
    dish.alpha = 0;
    dish.setScale(0);
    dish.tween({.scale = 1, .alpha = 1}, 0.5f);
}

void Step4_Chef::drop() {
    for (const Drop& row : kDrops) {
        if (!carrier_.carries(row.copy) || !carrier_.isOver(row.area)) continue;
        // Put down before the service acts, as refreshPlate() does nothing while something is
        // carried. It also keeps later rows from matching, since the loop doesn't stop by itself.
        carrier_.putDown();
        clip("hand").gotoAndStop(1);
        service_.restartIdle();
        (service_.*row.give)();
    }
}

void Step4_Chef::takePicture() {
    playSound(SOUND_CLICK);
    cameraButton_.rest();
    camera_.shoot();
}

void Step4_Chef::endService() {
    endGame_ = true;
    service_.close();
    shell().comeToSelection = true;
    // This must come before the click below, or the click would be silenced too.
    sounds().stopAllSoundEffects();
    service_.vinka.show("VinkaEndLaugh2_Chef");
    playSound(SOUND_CLICK);
}

}  // namespace chef
