#pragma once

#include "kit/carrier.h"
#include "kit/character_holder.h"
#include "kit/no_repeat_bag.h"
#include "kit/outfit.h"
#include "professions/chef/restaurant/bubble.h"

namespace chef {

// The life of the restaurant: what Vinka and Zidiz wish for, and what they do with what they get.
// No answer is checked against a wish; everything works at any time.
class Service {
public:
    Service(kit::Screen& screen, const kit::Outfit& outfit, const kit::Carrier& carrier);

    kit::CharacterHolder vinka;

    // The dishes on the counter, "foodItem1" on: their buttons, the plate's and the wishes' labels.
    static constexpr kit::Family kDishNames{"foodItem", 6};
    static constexpr int kDishes = kDishNames.count;
    static std::string dish(int n) { return kDishNames.name(n); }

    // What it asks of the pack, on that screen.
    static std::vector<kit::Need> names(const std::string& screen);

    void tick();
    void restartIdle() { idle_.count = 0; }
    // Closing time: Zidiz falls silent.
    void close();

    void selectDish(const std::string& dish);
    bool plateIsEmpty() const { return plate().currentLabel() == kNoDish; }
    void serveDish();
    void giveVinkaWater();
    void giveZidizWater();
    void giveNapkin();
    void giveSpoon();
    void answerPhone();
    void swipeCard();
    void takeOrder();

private:
    // What it plays on the screen. The card machine runs from frame 2.
    static constexpr char kZidiz[] = "zidiz";
    static constexpr char kVinkasBubble[] = "bubbleV";
    static constexpr char kZidizsBubble[] = "bubbleK";
    static constexpr char kCardMachine[] = "swipMachine";
    static constexpr int kSwiping = 2;
    static constexpr char kNotepad[] = "notepad";
    static constexpr char kTablePart[] = "tablePart";

    // Zidiz's poses, labels of his clip, and the clip that each shows with his plate in it.
    struct Pose {
        const char* label;
        const char* clip;
    };
    static constexpr Pose kSitting{"normal", "ZidizSits"};
    static constexpr Pose kDrinking{"drinkWater", "ZidizDrinks"};
    static constexpr Pose kWiping{"cleanFace", "ZidizWipes"};
    static constexpr Pose kEating{"eatFoodItem", "ZidizEats"};
    static constexpr Pose kSavouring{"foodItemYummy", "ZidizSavours"};
    static constexpr Pose kPraising{"greatChef", "ZidizPraises"};
    static constexpr char kPlate[] = "zidizEatFood.zidizFood";  // in the pose that he is in
    static constexpr char kNoDish[] = "blank";

    // The wishes besides the dishes, as the hints in the bubbles show them.
    static constexpr char kWantsPhone[] = "phone";
    static constexpr char kWantsCard[] = "debitCard";
    static constexpr char kWantsHerWater[] = "vinkaWater";
    static constexpr char kWantsHisWater[] = "zidizWater";
    static constexpr char kWantsSpoon[] = "spoon";
    static constexpr char kWantsNapkin[] = "wipeMouth";

    // The phone, its receiver, and its labels.
    static constexpr char kPhone[] = "phone";
    static constexpr char kReceiver[] = "phnReceiver";
    static constexpr char kPhoneRests[] = "rest";
    static constexpr char kPhoneRings[] = "ring";
    static constexpr char kPhoneLifted[] = "lifted";

    enum class Activity { vinkaFoodServe, zidizFoodServe, vinkaRandom, zidizRandom };
    enum class VinkaAct { takingOrder, payment, orderWater };
    enum class ZidizAct { drinkWater, wipeMouth, food };

    // service.cpp
    void tickBubble(Bubble& bubble);
    void callRandomActivity();
    void vinkaRandomActivity();
    void zidizRandomActivity();
    std::string randomFoodHint();

    // figures.cpp
    void defineVinka(const kit::Outfit& outfit);
    static kit::Roles<Service> vinkaRoles();
    static kit::Roles<Service> clipRoles();
    void poseZidiz(std::string_view label);
    bool zidizIs(std::string_view label) const { return zidiz_.currentLabel() == label; }
    kit::Clip& plate() const { return zidiz_.clip(kPlate); }
    void refreshPlate();
    void showNotepad(bool shown);
    void ringPhone();
    void write();
    void vinkaNormal();
    void vinkaDrinkDone();
    void zidizRandomDialogue();

    kit::Screen& screen_;
    const kit::Carrier& carrier_;
    kit::Clip& zidiz_;
    Bubble bubbleV_;
    Bubble bubbleK_;
    kit::Wait first_{10, true};
    kit::Wait idle_{100, true};
    kit::Wait hintRepeat_{30};
    kit::NoRepeatBag<Activity> activities_{Activity::vinkaFoodServe, Activity::zidizFoodServe,
                                           Activity::vinkaRandom, Activity::zidizRandom};
    kit::NoRepeatBag<VinkaAct> vinkaActs_{VinkaAct::takingOrder, VinkaAct::payment,
                                          VinkaAct::orderWater};
    kit::NoRepeatBag<ZidizAct> zidizActs_{ZidizAct::drinkWater, ZidizAct::wipeMouth,
                                          ZidizAct::food};
    kit::NoRepeatBag<std::string_view> zidizLines_{kSavouring.label, kPraising.label};
    std::string selectedFood_ = kNoDish;
    bool vinkaIsThirsty_ = false;
    bool zidizWaitsForHer_ = false;
    bool closed_ = false;
    int animCnt_ = 0;
    // These two carry over when a meal, a drink or a ringing is cut short.
    int foodEatCnt_ = 0;
    int ringCnt_ = 0;
};

}  // namespace chef
