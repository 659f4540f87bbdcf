#include "professions/police/dressup/jumping_key.h"

#include "professions/police/dressup/dress_up.h"

namespace police {

JumpingKey::JumpingKey(KXPoliceProffession& screen) : screen_(screen) {
    Reactions& reactions = screen.reactions;
    const Action laughingDone = [this] {
        screen_.reactions.rest();
        stopKey();
    };
    screen.vinka.define({
        {"VinkaKey_Police",
         {{9, SOUND_VINKAKEY_POLICE}},
         65,
         [&reactions] { reactions.showNormal(); }},
        {"VinkaLaugh_Police", {}, loop(8, 5, reactions.loopCntrV), laughingDone},
        {"VinkaAfraid_Police", {}, loop(9, 5, reactions.loopCntrV), laughingDone},
    });
    screen.at("JumpingKey", 19, [this](Clip&) { landed(); });
    screen.onPress([this](const PointerEvent& event) {
        if (!screen_.endGame && event.within("groundMC") && isOut() && isKeyJumping_) caught();
    });
}

Clip* JumpingKey::key() const {
    Clip* thing = screen_.vinka.clip()->findClip("groundMC.objMC");
    return thing && thing->symbol() == "JumpingKey" ? thing : nullptr;
}

void JumpingKey::startJumping() {
    screen_.reactions.idle.count = 0;
    isKeyJumping_ = true;
    loopCntr_ = 0;
    jump();
}

// The key loops by an action of its own, so that it still jumps when its clip is shown again.
void JumpingKey::jump() {
    Clip& jumper = *key();
    if (!jumper.isPlaying()) jumper.at(19, [&jumper] { jumper.gotoAndPlay(2); });
    jumper.gotoAndPlay(2);
}

void JumpingKey::landed() {
    if (++loopCntr_ != 2) return;
    screen_.reactions.show("VinkaKey_Police");
    jump();
}

void JumpingKey::caught() {
    isKeyJumping_ = false;
    loopCntr_ = 0;
    screen_.reactions.interruptWith("VinkaLaugh_Police");
    stopKey();
    screen_.playSound(SOUND_LAUGH_POLICE);
}

void JumpingKey::stopKey() {
    if (isOut()) key()->gotoAndStop(1);
}

void JumpingKey::hushLaugh() {
    if (screen_.vinka.shows("VinkaLaugh_Police")) screen_.stopSound(SOUND_LAUGH_POLICE);
}

}  // namespace police
