/*
 * Runs the give and take of the restaurant. tick() counts the waits, draws the next activity when
 * one runs out and opens the bubbles that are due. The other public methods answer what the child
 * does, often by moving a figure whose clip, on ending, calls for the next wish. Two flags,
 * vinkaIsThirsty_ and zidizWaitsForHer_, keep Zidiz's turn back until Vinka has drunk.
 */
#include "professions/chef/restaurant/service.h"

#include "professions/chef/sounds.h"

namespace chef {

Service::Service(kit::Screen& screen, const kit::Outfit& outfit, const kit::Carrier& carrier)
    : vinka(screen, "vinkaMC"),
      screen_(screen),
      carrier_(carrier),
      zidiz_(screen.clip(kZidiz)),
      bubbleV_(screen.clip(kVinkasBubble)),
      bubbleK_(screen.clip(kZidizsBubble)) {
    // Set before the first draw, which first_ brings after 10 ticks, so that play opens with a
    // wish for a dish.
    activities_.startWith({Activity::vinkaFoodServe, Activity::zidizFoodServe});
    defineVinka(outfit);
    vinkaNormal();
}

void Service::tick() {
    if (idle_.tick()) callRandomActivity();
    if (first_.tickOnce()) callRandomActivity();
    tickBubble(bubbleV_);
    tickBubble(bubbleK_);
    // It is Vinka's bubble that comes again, whoever wished for the dish.
    if (hintRepeat_.tickOnce()) bubbleV_.reopen();
}

void Service::tickBubble(Bubble& bubble) {
    if (!bubble.tick()) return;
    // The dish is drawn anew whenever a bubble opens, so the one wished for earlier only marks the
    // wish as a dish. Vinka's bubble reopens after a wait of 30 and, if her wish is a dish, shows
    // a new draw 5 frames later.
    if (bubble.wishesDish()) {
        bubble.wish(randomFoodHint());
        hintRepeat_.on = true;
    }
    bubble.open();
}

void Service::close() {
    closed_ = true;
    bubbleV_.close();
    bubbleK_.close();
}

void Service::callRandomActivity() {
    refreshPlate();
    const Activity drawn = activities_.draw(screen_.random());
    if (drawn == Activity::vinkaRandom) return vinkaRandomActivity();
    if (drawn == Activity::zidizRandom) return zidizRandomActivity();

    const bool hers = drawn == Activity::vinkaFoodServe;
    (hers ? bubbleV_ : bubbleK_).wish(randomFoodHint());
    restartIdle();
    poseZidiz(kSitting.label);
    if (hers) vinkaNormal();
}

void Service::vinkaRandomActivity() {
    restartIdle();
    switch (vinkaActs_.draw(screen_.random())) {
        case VinkaAct::takingOrder: ringPhone(); return bubbleV_.wish(kWantsPhone);
        case VinkaAct::payment: return bubbleV_.wish(kWantsCard);
        case VinkaAct::orderWater: vinkaIsThirsty_ = true; return bubbleV_.wish(kWantsHerWater);
    }
}

void Service::zidizRandomActivity() {
    // Her thirst ends with her drinking clip, whose end act reads the flag set here and gives him
    // his turn.
    if (vinkaIsThirsty_) {
        zidizWaitsForHer_ = true;
        return;
    }
    poseZidiz(kSitting.label);
    // A bubble opens only from frame 1, so one still open has to be closed before the new wish can
    // show.
    bubbleK_.close();
    const ZidizAct drawn = zidizActs_.draw(screen_.random());
    if (drawn == ZidizAct::food) return bubbleK_.wish(randomFoodHint());
    restartIdle();
    bubbleK_.wish(drawn == ZidizAct::drinkWater ? kWantsHisWater : kWantsNapkin);
}

std::string Service::randomFoodHint() {
    return dish(screen_.randomRange(1, kDishes));
}

void Service::selectDish(const std::string& dish) {
    selectedFood_ = dish;
    bubbleV_.holdBack();
    hintRepeat_.on = false;
}

void Service::serveDish() {
    refreshPlate();
    bubbleV_.dismiss();
    bubbleK_.dismiss();
    // While he is eating he has the spoon already, and a new dish just changes his plate.
    if (!zidizIs(kEating.label)) bubbleK_.wish(kWantsSpoon);
}

void Service::giveVinkaWater() {
    bubbleV_.dismiss();
    vinka.show("VinkaChefDrinkWater_Chef");
}

void Service::giveZidizWater() {
    bubbleK_.fulfil();
    poseZidiz(kDrinking.label);
}

void Service::giveNapkin() {
    bubbleK_.fulfil();
    poseZidiz(kWiping.label);
}

void Service::giveSpoon() {
    bubbleK_.fulfil();
    vinkaRandomActivity();
    poseZidiz(kEating.label);
}

void Service::answerPhone() {
    bubbleV_.fulfil();
    screen_.stopSound(SOUND_PHONE_RING);
    screen_.stopSound(SOUND_ZIDIZ_U_R_GREAT_CHEF);
    vinka.show("VinkaChefTalkingPhone_Chef");
    screen_.playSound(SOUND_YOUR_ORDER);
    // Lifted after the swap, since beforeSwap puts the phone back to rest.
    screen_.clip(kPhone).gotoAndStop(kPhoneLifted);
}

void Service::swipeCard() {
    bubbleV_.fulfil();
    screen_.clip(kCardMachine).restart(kSwiping);
    screen_.playSound(SOUND_CARD_SWIPE);
    vinka.show("VinkaChefSwipCard_Chef");
}

void Service::takeOrder() {
    bubbleV_.fulfil();
    write();
}

}  // namespace chef
