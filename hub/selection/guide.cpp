/*
 * Runs Vinka's idle life on the map: she rests, prompts after a wait, laughs, and shows a bubble
 * that hints at a place. rest() starts the wait, tick() notices its end, and randomExpression()
 * picks a prompt whose role leads back to rest(). hint_ joins picture and voice, as the bubble and
 * VinkaExplore both take their place from it.
 */
#include "hub/selection/guide.h"

namespace selection {

using namespace kit;

namespace {

constexpr char kFigure[] = "vinkaMC";
constexpr char kBubble[] = "bubbleV";
constexpr char kHint[] = "hint";
// The bubble pops up from frame 2, which shows the hint, and is whole on its last.
constexpr int kPops = 2;
constexpr int kWhole = 3;

}  // namespace

Guide::Guide(Screen& screen)
    : screen_(screen), figure_(screen, kFigure), bubble_(screen.clip(kBubble)) {
    // A change of clip sets the wait back to zero, so she doesn't prompt in the middle of
    // something else.
    figure_.beforeSwap = [this] { idle_.count = 0; };
    figure_.define(roles(), *this);
    bubble_.at(kWhole, [this] {
        // After a laugh of her own the flag is up: the bubble plays from frame 2 to 3, and there
        // she starts VinkaExplore, which says the place aloud. The exchange lowers the flag, so
        // later bubbles don't set her off.
        if (std::exchange(namesNextBubble_, false)) figure_.show("VinkaExplore");
    });
}

Roles<Guide> Guide::roles() {
    const auto rest = &Guide::rest;
    // hint_ is read when the sound is due, not when the roles are built, so she names the place
    // then in the bubble.
    const auto visitSound = [](Guide& self) { self.screen_.playSound(self.hint_->visit); };
    const SoundId knock = SOUND_KNOCKKNOCK_SELECTION;
    return {
        {"VinkaWelcome", {{6, SOUND_WELCOMETO_SELECTION}}, 65},
        {"VinkaHurryupS", {{7, OneOf{SOUND_HURRYUP_SELECTION, SOUND_COMEON_SELECTION}}}, 15, rest},
        {"VinkaKnockS", {{4, knock}, {8, knock}}, loop(10, 2, &Guide::loopCntrV_), rest},
        {"VinkaExplore", {{3, visitSound}}, 45, rest},
        {"VinkaLaugh", {}, loop(6, 6, &Guide::loopCntrV_).playingOn(), &Guide::laughingDone},
    };
}

std::vector<Need> Guide::names(const std::string& screen) {
    std::vector<Need> rows = namesOf(roles(), Where::holder);
    rows.push_back({"VinkaNormal", "", {2}});
    kit::add(rows, childrenOf(screen, {{kFigure, {}, 1, true}, {kBubble, {kPops, kWhole}}}));
    std::vector<engine::Frame> hints;
    for (const Place& place : kPlaces) hints.push_back(place.hint);
    // The hint is there only once the bubble pops.
    rows.push_back({.clip = screen,
                    .child = std::string(kBubble) + "." + kHint,
                    .frames = std::move(hints),
                    .sentTo = {kPops}});
    return rows;
}

void Guide::tick() {
    // Whatever clip took over from the laugh, its sound must not run on beneath it.
    if (!figure_.shows("VinkaLaugh")) screen_.stopSound(SOUND_LAUGH_SELECTION);
    if (idle_.tickOnce()) randomExpression();
    if (bubbleTime_.tickOnce()) bubble_.gotoAndStop(1);
}

void Guide::rest() {
    figure_.show("VinkaNormal");
    idle_.restart();
}

void Guide::randomExpression() {
    static constexpr std::array kPrompts{"VinkaHurryupS", "VinkaKnockS", "VinkaExplore"};
    const char* prompt = screen_.random().pick(kPrompts);
    showBubble();
    // Knocking and laughing count their loops in the same variable, so it has to be zero before
    // either begins.
    loopCntrV_ = 0;
    figure_.show(prompt);
}

void Guide::laugh(bool inCompany) {
    inCompany_ = inCompany;
    loopCntrV_ = 0;
    figure_.show("VinkaLaugh");
    screen_.playSound(SOUND_LAUGH_SELECTION);
}

void Guide::laughingDone() {
    // In company, MotherDialogue::goMom stops the sound and ends the scene, so neither rest nor a
    // hint may come in here.
    if (inCompany_) return;
    screen_.stopSound(SOUND_LAUGH_SELECTION);
    rest();
    namesNextBubble_ = true;
    showBubble();
}

void Guide::showBubble() {
    // The bubble must be on frame 2 before its hint is asked for, as the hint isn't there on frame
    // 1.
    bubble_.gotoAndPlay(kPops);
    bubbleTime_.restart();
    hint_ = &screen_.random().pick(kPlaces);
    bubble_.clip(kHint).gotoAndStop(hint_->hint);
}

}  // namespace selection
