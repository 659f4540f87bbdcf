/*
 * Runs the farmer's dress-up, where a picked item is worn, answered and scored. onItem() splits
 * the answer: things for the hands call a pet, and the rest go to Vinka's reactions. onEnter()
 * runs on each frame and fills idle time with a random pose or pet. The score and the finished
 * outfit are kept in the root, so they outlast this screen. onDone() starts a chain of poses whose
 * last step calls endTheGame().
 */
#include "professions/farmer/dressup/dress_up.h"

#include "professions/farmer/sounds.h"

namespace farmer {
namespace {

using kit::Slot;

// The constructor and names() both read these rows, so a category added here is also asked of the
// pack.
kit::DressUpScreen::Setup setup() {
    return {
        .categories = {{Slot::dress, "Dress_Farmer"},
                       {Slot::top, "Top_Farmer"},
                       {Slot::bottom, "Bottom_Farmer"},
                       {Slot::shoes, "Shoes_Farmer"},
                       {Slot::hair, "Hair_Farmer"},
                       {Slot::cap, "Cap_Farmer"},
                       {Slot::lhs, "LHS_Farmer"},
                       {Slot::rhs, "RHS_Farmer", 5}},
        .start = {{Slot::top, "default"},
                  {Slot::bottom, "default"},
                  {Slot::hair, "default"},
                  {Slot::shoes, "blank"},
                  {Slot::cap, "blank"},
                  {Slot::lhs, "blank"},
                  {Slot::rhs, "default"}},
        .buttonsAppear = SOUND_BUTTONS_APPEAR,
        .panelAppear = SOUND_SUBPANEL_APPEAR,
        .cameraButton = {.shakeSound = SOUND_SHAKING_FARMER, .appearSound = SOUND_CAMERA_APPEAR},
        .lacking = {"RhsWornSlot"},
    };
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> KXFarmerProffession::names() {
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    kit::add(rows, Reactions::names());
    kit::add(rows, PetVisits::names());
    kit::add(rows, engine::Number::names());
    kit::add(rows, kit::childrenOf(
                       kSymbol, {{"pet", {}}, {"rhsMC", {}, 1, true}, {"scoreTxt", {}, 1, true}}));
    return rows;
}

// The base has to be built first, because reactions and pets use its `vinka` and its clips in
// their own constructors.
KXFarmerProffession::KXFarmerProffession(FarmerDressup& root)
    : DressUpScreen(root, kSymbol, setup()),
      reactions(*this),
      pets(*this),
      farmer_(root),
      scoreTxt_(child("scoreTxt").add<engine::Number>(assets())) {
    scoreTxt_.show(farmer_.gameScore());
    reactions.show("Normal");
    onFrame([this] { onEnter(); });
}

void KXFarmerProffession::onEnter() {
    // Once endGame is set no wait ticks, so no idle pose or pet cuts into the ending.
    if (endGame) return;
    if (!reactions.shows("Laugh") && !reactions.shows("Laugh2")) stopSound(SOUND_LAUGH);
    cameraButton.tick();
    if (greeting_.tickOnce()) reactions.show("Hi");
    if (idle.tick()) randomExpression();
}

void KXFarmerProffession::randomExpression() {
    switch (waiting_.draw(random())) {
        case Waiting::knock: return reactions.show("Knock");
        case Waiting::beQuick: return reactions.show("BeQuick");
        case Waiting::hurryUp: return reactions.show("Hurryup");
        case Waiting::pet: return pets.callRandomPets();
    }
}

// The thing on her right stands on the screen, outside her clip.
void KXFarmerProffession::dress(Clip& figure) {
    outfit.dress(figure);
    outfit.dress(child("rhsMC"));
}

// A laugh that is cut off would go on sounding and keep its passes counted, so both are cleared
// along with the idle wait.
void KXFarmerProffession::onSwap() {
    stopSound(SOUND_LAUGH);
    idle.restart();
    reactions.onSwap();
}

void KXFarmerProffession::onItem(const kit::Item& item) {
    // With both arms flapping she cannot take anything.
    if (item.slot != Slot::lhs || vinka.clip()->find("lhsMC")) outfit.wear(item);
    setDressup();

    if (item.slot == Slot::bottom) idle.restart();
    // The pet called below may bring on Laugh2, which counts its passes on this shared counter, so
    // it has to start from zero.
    if (item.slot == Slot::lhs) reactions.clearLoopCount();
    if (item.slot == Slot::lhs || item.slot == Slot::rhs) {
        pets.callAfresh();
    } else {
        reactions.reactTo(item.slot);
    }
    // A dress is worn and reacted to but earns no points.
    if (item.slot != Slot::dress) addScore();
}

void KXFarmerProffession::addScore() {
    // The addition changes the root's own score and yields the new total for the display: 300
    // becomes 400.
    scoreTxt_.show(farmer_.gameScore() += 100);
}

void KXFarmerProffession::onRandom() {
    playSound(SOUND_CLICK);
    reactions.show("Normal");
    wearRandomOutfit();
}

void KXFarmerProffession::onReset() {
    playSound(SOUND_CLICK);
    wearStartOutfit();
    reactions.show("Normal");
}

void KXFarmerProffession::onDone() {
    pets.clear();
    farmer_.outfit = outfit;
    // Only the root's copy gets something in an empty left hand; the outfit on this screen stays
    // as it was picked.
    if (outfit[Slot::lhs].label == "blank") farmer_.outfit[Slot::lhs] = {"fr_lhs2"};
    playSound(SOUND_CLICK);
    reactions.show("ThankuForDressing");
}

void KXFarmerProffession::endTheGame() {
    farmer_.createPetSelection();
}

}  // namespace farmer
