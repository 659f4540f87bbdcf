#include "professions/chef/restaurant/service.h"
#include "professions/chef/sounds.h"

namespace chef {
namespace {

constexpr char kResting[] = "VinkaChefNormalStep4_Chef";

}  // namespace

std::vector<kit::Need> Service::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(clipRoles(), kit::Where::timeline));
    rows.push_back({kResting, "", {2}});
    kit::Need plate{"ZidizPlate", "", {"blank"}};
    kit::Need wishes{
        "WishHint", "", {"debitCard", "phone", "spoon", "vinkaWater", "wipeMouth", "zidizWater"}};
    for (int n = 1; n <= kDishes; ++n) {
        plate.frames.push_back(dish(n));
        wishes.frames.push_back(dish(n));
    }
    rows.push_back(std::move(plate));
    rows.push_back(std::move(wishes));
    return rows;
}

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

    vinka.define(vinkaRoles(), *this);
    kit::direct(screen_, clipRoles(), *this);
}

kit::Roles<Service> Service::vinkaRoles() {
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Service::animCnt_);
    };
    const auto rest = &Service::vinkaNormal;
    const auto hangUp = [](Service& self) {
        self.screen_.stopSound(SOUND_PHONE_RING);
        self.write();
    };
    const auto thanked = [](Service& self) {
        self.refreshPlate();
        self.vinkaNormal();
        self.zidizRandomActivity();
    };
    // clang-format off
    return {
        {"VinkaChefTalkingPhone_Chef",   {},                       passes(17, 3).from("cont"), hangUp},
        {"VinkaChefWriting_Chef",        {},                       passes(7, 5).runningOn(),   rest},
        {"VinkaChefSwipCard_Chef",       {},                       17,                         rest},
        {"VinkaChefDrinkWater_Chef",     {{7, SOUND_WATER_DRINK}}, passes(16, 3).runningOn(),  &Service::vinkaDrinkDone},
        {"VinkaChefSayThankUStep3_Chef", {{2, SOUND_THANK_YOU}},   19,                         thanked},
        {"VinkaChefShushh_Chef",         {},                       19,                         rest},
    };
    // clang-format on
}

// Zidiz's, and the receiver's.
kit::Roles<Service> Service::clipRoles() {
    using Act = std::function<void(Service&)>;
    const auto whileOpen = [](Act act) -> Act {
        return [act](Service& self) {
            if (!self.closed_) act(self);
        };
    };
    const auto say = [&](kit::SoundId id) {
        return whileOpen([id](Service& self) { self.screen_.playSound(id); });
    };
    const Act wiped = whileOpen([](Service& self) {
        self.poseZidiz("normal");
        self.callRandomActivity();
    });
    const Act drunk = whileOpen([wiped](Service& self) {
        self.screen_.stopSound(SOUND_WATER_DRINK);
        wiped(self);
    });
    const Act eaten = whileOpen([](Service& self) { self.zidizRandomDialogue(); });
    const Act savoured = whileOpen([](Service& self) {
        self.poseZidiz("normal");
        self.zidizRandomActivity();
    });
    const Act praised = whileOpen([](Service& self) {
        self.vinka.show("VinkaChefSayThankUStep3_Chef");
        self.bubbleV_.setVisible(false);
        self.poseZidiz("normal");
    });
    const auto thrice = [](int frame) {
        return kit::loop(frame, 3, &Service::foodEatCnt_).resetting();
    };
    // clang-format off
    return {
        {"ZidizDrinks",  {{2, say(SOUND_WATER_DRINK)}},          thrice(7).from(3),      drunk},
        {"ZidizEats",    {},                                     thrice(30).runningOn(), eaten},
        {"ZidizWipes",   {},                                     22,                     wiped},
        {"ZidizSavours", {{4, say(SOUND_ZIDIZ_SLURP)}},          30,                     savoured},
        {"ZidizPraises", {{3, say(SOUND_ZIDIZ_U_R_GREAT_CHEF)}}, 35,                     praised},
        // For a bunny on this screen; the layout has none.
        {"BunnyVisits",  {{13, &Service::bunnyActivity}},        51,                     &Service::callRandomActivity},
        {"RingingReceiver", {}, kit::loop(4, 5, &Service::ringCnt_).resetting()},
    };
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
    vinka.show(kResting);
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
