#include "professions/police/dressup/jumping_key.h"

#include "professions/police/dressup/dress_up.h"

namespace police {
namespace {

// It jumps from frame 2 and lands on 19.
constexpr const char* kKey = "JumpingKey";
constexpr int kTakesOff = 2;
constexpr int kLands = 19;
constexpr const char* kGround = "groundMC";

}  // namespace

JumpingKey::JumpingKey(KXPoliceProffession& screen) : screen_(screen) {
    screen.vinka.define(roles(), *this);
    direct(screen, keyRoles(), *this);
    screen.onPress([this](const PointerEvent& event) {
        if (!screen_.endGame && isKeyJumping_ && isOut() && event.within(kGround)) caught();
    });
}

kit::Roles<JumpingKey> JumpingKey::roles() {
    using Self = JumpingKey;
    const auto laughingDone = [](Self& self) {
        self.screen_.reactions.rest();
        self.stopKey();
    };
    // Her loops count on the counter of all her others.
    const auto herLoops = [](Self& self) -> int& { return self.screen_.reactions.loopCntrV; };
    return {
        {"VinkaKey_Police",
         {{9, SOUND_VINKAKEY_POLICE}},
         65,
         [](Self& self) { self.screen_.reactions.showNormal(); }},
        {"VinkaLaugh_Police", {}, loop<Self>(8, 5, herLoops), laughingDone},
    };
}

kit::Roles<JumpingKey> JumpingKey::keyRoles() {
    return {{kKey, {{kLands, &JumpingKey::landed}}}};
}

std::vector<kit::Need> JumpingKey::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(keyRoles(), kit::Where::timeline));
    rows.push_back({kKey, "", {kTakesOff}});
    // A tap on her ground catches the key in whichever of her clips she is in then.
    std::vector<std::string> poses = Reactions::poses();
    for (const auto& role : roles()) poses.push_back(role.symbol);
    for (const std::string& pose : poses) rows.push_back({pose, kGround, {}, 1, true});
    return rows;
}

Clip* JumpingKey::key() const {
    Clip* thing = screen_.vinka.clip()->findClip("groundMC.objMC");
    return thing && thing->symbol() == kKey ? thing : nullptr;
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
    if (!jumper.isPlaying()) jumper.at(kLands, [&jumper] { jumper.gotoAndPlay(kTakesOff); });
    jumper.gotoAndPlay(kTakesOff);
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
