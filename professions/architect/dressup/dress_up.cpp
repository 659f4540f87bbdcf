/*
 * Runs the dressing room on top of the shared dress-up screen. Items, buttons and toys each put
 * her in some pose, and the roles bring her back through `addNormalVinka`, which also restarts the
 * visiting scenes and the idle wait. `onEnter` moves the timers along on each frame, and the
 * greeting comes first. Done stops the scenes, saves the outfit in the root and starts the closing
 * clips, the last of which opens the tool selection.
 */
#include "professions/architect/dressup/dress_up.h"

#include "professions/architect/dressup/poses.h"

namespace architect {
namespace {

using dressup::kNormal;
using dressup::pose;
using kit::Slot;

constexpr char kLamp[] = "lamp";
constexpr char kLampOn[] = "on";
constexpr char kLampOff[] = "off";

// Called for `names` and again for the constructor, so that the clips asked for and those used
// come from one description.
kit::DressUpScreen::Setup setup() {
    return {
        .categories = {{Slot::dress, "Dress_Architect"},
                       {Slot::top, "Top_Architect"},
                       {Slot::bottom, "Bottom_Architect"},
                       {Slot::socks, "Socks_Architect"},
                       {Slot::shoes, "Shoes_Architect"},
                       {Slot::hair, "Hair_Architect"},
                       {Slot::cap, "Cap_Architect"},
                       {Slot::spec, "Spec_Architect"}},
        .start = {{Slot::dress, "blank"},
                  {Slot::top, "default"},
                  {Slot::bottom, "default"},
                  {Slot::socks, "blank"},
                  {Slot::shoes, "default"},
                  {Slot::hair, "default"},
                  {Slot::cap, "blank"},
                  {Slot::spec, "blank"}},
        .buttonsAppear = SOUND_SIDEICONSAPPEAR,
        .panelAppear = SOUND_PANNELAPPEAR,
        .cameraButton = {.shakeSound = SOUND_SHAKING_POLICE,
                         .appearSound = SOUND_CAMERAAPPEAR,
                         .shakeSoundFrame = 4,
                         .shakeEndFrame = 6},
        .camera = {.hidden = {"btnHome", "btnSelection"}},
        .waysOut = {"btnHome", "btnSelection"},
    };
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> VivadaraProfession::names() {
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    kit::add(rows, kit::namesOf({{kNormal, {}}}, kit::Where::holder));
    rows.push_back({kSymbol, kLamp, {kLampOff, kLampOn}});
    kit::add(rows, dressup::Toys::names(kSymbol));
    kit::add(rows, dressup::RoomScenes::names(kSymbol));
    return rows;
}

VivadaraProfession::VivadaraProfession(Vivadara_Plumdash& root)
    : DressUpScreen(root, kSymbol, setup()),
      architect_(root),
      toys_(*this, rest_),
      scenes_(*this, toys_, idle_.wait, rest_) {
    // A change of pose brings a different clip, so the outfit goes on again and the toys not in
    // use are shown.
    vinka.afterSwap = [this](Clip& figure) {
        dress(figure);
        toys_.showUnused();
    };
    vinka.define(vinkaRoles(), *this);
    vinka.show(kNormal);
    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

void VivadaraProfession::onEnter() {
    if (endGame) return;
    // `react` starts this sound beside the Laugh pose. Checking on each frame cuts it off however
    // the pose ended, whether by its last frame or by another pose.
    if (!vinka.shows(pose("Laugh"))) stopSound(SOUND_LAUGH);
    scenes_.tick();
    cameraButton.tick();
    toys_.keepOnTop();
    if (greeting_.tickOnce()) vinka.show(pose("Hi"));
    if (const auto expression = idle_.tick()) vinka.show(pose(*expression));
}

void VivadaraProfession::onDown(const kit::PointerEvent& event) {
    if (endGame) return;
    // Giving comes before picking up, so a press first hands over what is already carried. A toy
    // given starts her play, and neither a visitor nor impatience may break in; `addNormalVinka`
    // lets both go on again.
    if (toys_.give()) {
        scenes_.suspend();
        idle_.wait.on = false;
    }
    if (event.is(kLamp)) switchLamp();
    if (canPick) toys_.pickUp(event);
}

void VivadaraProfession::switchLamp() {
    Clip& lamp = clip(kLamp);
    // Read before the lamp moves, since both the sound and the new label depend on the old state:
    // "on" plays `SOUND_LAMPOFF` and goes to "off".
    const bool wasOn = lamp.currentLabel() == kLampOn;
    playSound(wasOn ? SOUND_LAMPOFF : SOUND_LAMPON);
    lamp.gotoAndStop(wasOn ? kLampOff : kLampOn);
}

void VivadaraProfession::addNormalVinka() {
    idle_.wait.on = true;
    vinka.show(kNormal);
    toys_.tidy();
    scenes_.resume();
}

void VivadaraProfession::onClk(const kit::PointerEvent& event) {
    // With a toy in hand, a press on the camera or inside `mc2` is dropped here and never reaches
    // the shared handling.
    if (toys_.isCarrying() && (event.is("btnCamera") || event.within("mc2"))) return;
    DressUpScreen::onClk(event);
}

void VivadaraProfession::onSwap() {
    // Silences the old pose, so a sound meant for the new one has to be started after the `show`
    // call, as `react` and `onDone` do.
    sounds().stopAllSoundEffects();
    idle_.wait.count = 0;
}

void VivadaraProfession::onItem(const kit::Item& item) {
    outfit.wear(item);
    setDressup();
    if (item.slot == Slot::spec) loopCntrV_ = 0;

    // Only the wait can end these two poses, and Done comes only with a change of pose.
    if (vinka.shows(pose("LookAtDown")) || vinka.shows(pose("Sobbing"))) {
        idle_.wait.on = true;
    } else if (item.slot != Slot::socks && item.slot != Slot::shoes) {
        // Holds back impatience during the reaction; `addNormalVinka` turns the wait on when the
        // pose ends. Socks and shoes leave the wait as it was.
        idle_.wait.on = false;
    }
    react(item.slot);
}

void VivadaraProfession::onRandom() {
    playSound(SOUND_CLICK);
    vinka.show(kNormal);
    wearRandomOutfit();
    toys_.landAeroplane();
}

void VivadaraProfession::onReset() {
    idle_.wait.restart();
    playSound(SOUND_CLICK);
    vinka.show(kNormal);
    wearStartOutfit();
    toys_.landAeroplane();
}

void VivadaraProfession::onDone() {
    // A scene that went on would replace the closing clips, with all input locked.
    scenes_.endAll();
    toys_.landAeroplane();
    vinka.show("VinkaThankuForDressing_Architect");
    // The later screens dress their figures from the root's outfit, so it must be stored before
    // the closing clips reach `createToolSelection`.
    architect_.outfit = outfit;
    playSound(SOUND_CLICK);
}

}  // namespace architect
