/*
 * Lets the child pick one of six options and go on. The constructor wires each option to choose()
 * and the go button to go(), which asks hasChoice() and either plays the reminder or hands over to
 * the subclass's onGo().
 */
#include "kit/choice_screen.h"

namespace kit {

ChoiceScreen::ChoiceScreen(ModuleRoot& root, std::string_view symbol, Setup setup)
    : Screen(root, symbol), setup_(std::move(setup)) {
    // Without a glow the options light up themselves: "btn" gives btn1 to btn6.
    if (setup_.glow.empty()) setup_.glow = setup_.option;
    child("hand1").setInert(true);
    direct(*this, clip("blinkMC"), {.ending = loop(22, setup_.blinks, loopCntr_).resetting()});

    const auto onTap = [this](const std::string& name, const engine::PointerHandler& handler) {
        setup_.actsOnPress ? child(name).onPress(handler) : child(name).onClick(handler);
    };
    for (int option = 1; option <= kOptions; ++option)
        onTap(setup_.option + std::to_string(option), [this, option](auto&) { choose(option); });
    onTap(setup_.go, [this](auto&) { go(); });
}

std::vector<Need> ChoiceScreen::names(std::string_view symbol, const Setup& setup) {
    const std::string clip(symbol);
    const std::string glow = setup.glow.empty() ? setup.option : setup.glow;
    std::vector<Need> rows = {
        {clip, "hand1", {2}}, {clip, "blinkMC", {2, 22}}, {clip, setup.go, {}, 1, true}};
    for (int option = 1; option <= kOptions; ++option) {
        const std::string number = std::to_string(option);
        // Where the option itself lights up, the row below covers it.
        if (glow != setup.option) rows.push_back({clip, setup.option + number, {}, 1, true});
        rows.push_back({clip, glow + number, {2}});
    }
    return rows;
}

void ChoiceScreen::choose(int option) {
    for (int other = 1; other <= kOptions; ++other) {
        clip(setup_.glow + std::to_string(other)).gotoAndStop(other == option ? 2 : 1);
    }
    chosen_ = true;
    clip("hand1").gotoAndStop(2);
    playSound(kClick);
    onChosen(option);
    if (setup_.chosenSound != SoundId{}) playSound(setup_.chosenSound);
}

void ChoiceScreen::go() {
    if (!hasChoice()) {
        // A tap during the reminder starts its count of blinks afresh.
        loopCntr_ = 0;
        return clip("blinkMC").gotoAndPlay(2);
    }
    clip("hand1").gotoAndStop(1);
    if (setup_.hidesHand) child("hand1").visible = false;
    // Before onGo(), so that sounds the next screen starts are not cut. setup_ is read again
    // afterwards, so onGo() must leave this screen alive.
    if (setup_.stopsEffects) sounds().stopAllSoundEffects();
    onGo();
    if (setup_.goSound != SoundId{}) playSound(setup_.goSound);
}

}  // namespace kit
