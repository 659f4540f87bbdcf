#include "professions/chef/restaurant/service.h"
#include "professions/chef/sounds.h"

namespace chef {

void Service::defineVinka(const kit::Outfit& outfit) {
    vinka.beforeSwap = [this] {
        screen_.stopSound(SOUND_WATER_DRINK);
        screen_.stopSound(SOUND_WRITING);
        screen_.clip("phone").gotoAndStop("rest");
        showNotepad(true);
        bubbleV_.setVisible(true);
        animCnt_ = 0;
    };
    vinka.afterSwap = [&outfit](kit::Clip& figure) { outfit.dress(figure); };

    const auto passes = [this](int frame, int count) { return kit::loop(frame, count, animCnt_); };
    const kit::Action rest = [this] { vinkaNormal(); };
    const kit::Action hangUp = [this] {
        screen_.stopSound(SOUND_PHONE_RING);
        write();
    };
    const kit::Action thanked = [this] {
        refreshPlate();
        vinkaNormal();
        zidizRandomActivity();
    };
    // clang-format off
    vinka.define({
        {"VinkaChefTalkingPhone_Chef",   {},                       passes(17, 3).from("cont"), hangUp},
        {"VinkaChefWriting_Chef",        {},                       passes(7, 5).runningOn(),   rest},
        {"VinkaChefSwipCard_Chef",       {},                       17,                         rest},
        {"VinkaChefDrinkWater_Chef",     {{7, SOUND_WATER_DRINK}}, passes(16, 3).runningOn(),  [this] { vinkaDrinkDone(); }},
        {"VinkaChefSayThankUStep3_Chef", {{2, SOUND_THANK_YOU}},   19,                         thanked},
        {"VinkaChefShushh_Chef",         {},                       19,                         rest},
    });
    // clang-format on
    kit::direct(screen_, {{"RingingReceiver", {}, kit::loop(4, 5, ringCnt_).resetting()}});
}

void Service::defineZidiz() {
    const auto whileOpen = [this](kit::Action action) -> kit::Action {
        return [this, action] {
            if (!closed_) action();
        };
    };
    const auto say = [&](kit::SoundId id) {
        return whileOpen([this, id] { screen_.playSound(id); });
    };
    const kit::Action wiped = whileOpen([this] {
        poseZidiz("normal");
        callRandomActivity();
    });
    const kit::Action drunk = whileOpen([this, wiped] {
        screen_.stopSound(SOUND_WATER_DRINK);
        wiped();
    });
    const kit::Action eaten = whileOpen([this] { zidizRandomDialogue(); });
    const kit::Action savoured = whileOpen([this] {
        poseZidiz("normal");
        zidizRandomActivity();
    });
    const kit::Action praised = whileOpen([this] {
        vinka.show("VinkaChefSayThankUStep3_Chef");
        bubbleV_.setVisible(false);
        poseZidiz("normal");
    });
    const auto thrice = [this](int frame) { return kit::loop(frame, 3, foodEatCnt_).resetting(); };
    // clang-format off
    kit::direct(screen_, {
        {"ZidizDrinks",  {{2, say(SOUND_WATER_DRINK)}},          thrice(7).from(3),      drunk},
        {"ZidizEats",    {},                                     thrice(30).runningOn(), eaten},
        {"ZidizWipes",   {},                                     22,                     wiped},
        {"ZidizSavours", {{4, say(SOUND_ZIDIZ_SLURP)}},          30,                     savoured},
        {"ZidizPraises", {{3, say(SOUND_ZIDIZ_U_R_GREAT_CHEF)}}, 35,                     praised},
        // For a bunny on this screen; the layout has none.
        {"BunnyVisits",  {{13, [this] { bunnyActivity(); }}},    51,                     [this] { callRandomActivity(); }},
    });
    // clang-format on
}

// His bubble is hidden for just as long as he speaks.
void Service::poseZidiz(std::string_view label) {
    if (zidizIs(label)) return;
    zidiz_.gotoAndStop(label);
    plate().gotoAndStop(selectedFood_);
    bubbleK_.setVisible(!zidizIs("foodItemYummy") && !zidizIs("greatChef"));
    screen_.stopSound(SOUND_ZIDIZ_U_R_GREAT_CHEF);
}

void Service::refreshPlate() {
    if (!carrier_.carried()) plate().gotoAndStop(selectedFood_);
}

void Service::showNotepad(bool shown) {
    screen_.child("notepad").visible = screen_.child("tablePart").visible = shown;
}

void Service::ringPhone() {
    screen_.clip("phone").gotoAndStop("ring");
    screen_.playSound(SOUND_PHONE_RING);
    screen_.clip("phone.phnReceiver").gotoAndPlay(2);
}

void Service::write() {
    vinka.show("VinkaChefWriting_Chef");
    screen_.playSound(SOUND_WRITING);
    showNotepad(false);
}

void Service::vinkaNormal() {
    vinka.show("VinkaChefNormalStep4_Chef");
}

void Service::vinkaDrinkDone() {
    vinkaIsThirsty_ = false;
    if (std::exchange(zidizWaitsForHer_, false)) zidizRandomActivity();
    vinkaNormal();
}

void Service::zidizRandomDialogue() {
    restartIdle();
    poseZidiz(zidizLines_.draw(screen_.random()));
}

void Service::bunnyActivity() {
    refreshPlate();
    vinka.show("VinkaChefShushh_Chef");
    poseZidiz("lookRabbitLaugh");
}

}  // namespace chef
