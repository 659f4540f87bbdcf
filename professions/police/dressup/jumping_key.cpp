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
    screen.at("JumpingKey", 19, [this](Clip& key) { landed(key); });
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
    key()->gotoAndPlay(2);
}

void JumpingKey::landed(Clip& landedKey) {
    landedKey.gotoAndPlay(2);
    if (++loopCntr_ != 2) return;
    screen_.reactions.show("VinkaKey_Police");
    key()->gotoAndPlay(2);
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
