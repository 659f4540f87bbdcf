/*
 * Runs the mouse hunt from Vinka's surprise to the button that leads on. The mice laugh, then run
 * laps, and can be pressed once her bubble has opened. A press swaps the running mouse for a
 * carried one, and a press with that one over the trap drops it in. After the first catch she
 * claps and the bubble shows the mouse that is left; after the second she gives thanks and the
 * button slides in. Which catch it is rests on caughtOne_, and whether the button works on
 * canClick_.
 */
#include "professions/chef/kitchen/mouse_hunt.h"

#include "kit/choice_screen.h"
#include "professions/chef/sounds.h"

namespace chef {
namespace {

struct Mouse {
    std::string_view name;
    std::string_view coat;  // the label that shows it carried, caught or left over
};

// The order counts: releaseMice ties the running sound to the first mouse and finds the second by
// index, and afterClapping picks the coat that is left by index.
constexpr Mouse kMice[] = {{"runRat1", "grey"}, {"runRat2", "brown"}};
constexpr char kLaughing[] = "laughing";
constexpr char kGoOut[] = "goOut";
constexpr char kRoundDone[] = "roundDone";
// Where a trap holds the first mouse caught, and the second.
constexpr char kFirstIn[] = "first";
constexpr char kSecondIn[] = "second";
constexpr char kIdlePose[] = "VinkaChefNormalStep3_Chef";
// Vinka's bubble opens from frame 2 and has opened on 3. Its hint shows both mice, or the one left.
constexpr char kBubble[] = "bubbleV";
constexpr int kBubbleOpening = 2;
constexpr int kBubbleOpen = 3;
constexpr char kHint[] = "hint";
constexpr char kBothMice[] = "Mouse_Two";
constexpr char kOneMouse[] = "Mouse_One";
constexpr char kMouseLeft[] = "left";

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step3_Chef::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(Fidgets::roles(), kit::Where::holder));
    rows.push_back({kIdlePose, "", {2}});
    kit::add(rows, kit::childrenOf(kSymbol, {{"btnNext", {}, 1, true},
                                             {kBubble, {kBubbleOpening, kBubbleOpen}},
                                             {"hand", {}},
                                             {"hitTrap", {}, 1, true},
                                             kit::CharacterHolder::asked()}));
    // The carried mouse, both places in each trap and the mouse in the hint all use the coats as
    // labels, so a label read from one of these clips can be set on another.
    std::vector<engine::Frame> coats;
    for (const Mouse& mouse : kMice) {
        coats.push_back(mouse.coat);
        rows.push_back({kSymbol, std::string(mouse.name), {kGoOut, kRoundDone}});
        rows.push_back({kSymbol, std::string(mouse.name) + "." + kLaughing});
    }
    rows.push_back({kSymbol, "DMouse", coats});
    // The hint is asked as the bubble opens; the mouse left is there only once it shows one mouse.
    rows.push_back({.clip = kSymbol,
                    .child = std::string(kBubble) + "." + kHint,
                    .frames = {kOneMouse, kBothMice},
                    .sentTo = {kBubbleOpening}});
    rows.push_back({.clip = kSymbol,
                    .child = std::string(kBubble) + "." + kHint + "." + kMouseLeft,
                    .frames = coats,
                    .sentTo = {kBubbleOpening, kOneMouse}});
    // Each trap that can be chosen shows the first mouse caught on its frame 2, both on 3.
    for (int trap = 1; trap <= kit::ChoiceScreen::kOptions; ++trap) {
        const std::string name = "trap" + std::to_string(trap);
        rows.push_back({kSymbol, name, {2, 3}});
        rows.push_back(
            {.clip = kSymbol, .child = name + "." + kFirstIn, .frames = coats, .sentTo = {2}});
        rows.push_back(
            {.clip = kSymbol, .child = name + "." + kSecondIn, .frames = coats, .sentTo = {3}});
    }
    return rows;
}

// A trap must have been chosen by now, because its number makes the clip's name: 2 gives "trap2".
// trap_ is a reference bound here, so changing the choice later would not move it to another trap.
Step3_Chef::Step3_Chef(ChefDressup& root)
    : Screen(root, kSymbol),
      chef_(root),
      vinka_(*this),
      fidgets_(*this, vinka_, vinka_.to(kIdlePose)),
      carrier_(*this),
      trap_(clip("trap" + std::to_string(root.memory().selectedTrap))) {
    trap_.visible = true;
    defineVinka();
    releaseMice();
    // Comes after defineVinka, whose afterSwap hook dresses the figure; shown earlier, this first
    // one would be left undressed.
    vinka_.show("VinkaChefSurprised_Chef");
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

void Step3_Chef::defineVinka() {
    vinka_.beforeSwap = [this] {
        fidgets_.postpone();
        stopSound(SOUND_VINKA_CLAP);
        // The surprise and the clapping count their passes in the same counter. Without this the
        // clapping would start with those of the surprise already counted.
        vinkaAnimCnt_ = 0;
    };
    vinka_.afterSwap = [this](Clip& figure) { chef_.outfit.dress(figure); };
    vinka_.define(vinkaRoles(), *this);
}

kit::Roles<Step3_Chef> Step3_Chef::vinkaRoles() {
    using Self = Step3_Chef;
    // Opening the bubble is also what makes the mice catchable, through the handler on kBubbleOpen
    // in releaseMice. The hint comes before start() because its swap clears the fidgets' count.
    const auto vinkaTalkingDone = [](Self& self) {
        self.vinkaHint(kBothMice);
        self.fidgets_.start();
    };
    const kit::EndingOf<Self> thrice = kit::loop(7, 3, &Self::vinkaAnimCnt_).runningOn();
    // clang-format off
    return {
        {"VinkaChefSurprised_Chef",        {},                                   thrice, kit::next("VinkaChefHelpMeStep3_Chef")},
        {"VinkaChefHelpMeStep3_Chef",      {{6, SOUND_LETS_CATCH_NAUGHTY_MICE}}, 52,     vinkaTalkingDone},
        {"VinkaChefClapDown_Chef",         {{2, SOUND_VINKA_CLAP}},              thrice, &Self::afterClapping},
        {"VinkaChefSayThankYouStep3_Chef", {},                                   30,     &Self::vinkalastDialogDone},
    };
    // clang-format on
}

// They laugh, then run about, and can be caught once Vinka's bubble has shown them.
void Step3_Chef::releaseMice() {
    for (const Mouse& row : kMice) {
        Clip& mouse = clip(row.name);
        mouse.setInert(true);
        const auto goOut = [this, &mouse] {
            // The second mouse sets out together with the first. findClip is tested because a
            // mouse that has been caught is no longer on the screen.
            if (Clip* second = findClip(kMice[1].name)) second->gotoAndPlay(kGoOut);
            mouse.gotoAndPlay(kGoOut);
        };
        // Both mice count their laughs in the one mouseCnt_.
        kit::direct(*this, mouse.clip(kLaughing),
                    {.ending = kit::loop(7, 5, mouseCnt_).runningOn().resetting(), .then = goOut});
        // The end of a lap leads back to its start, so a mouse goes on running until it is caught.
        mouse.at(kRoundDone, [&mouse] { mouse.gotoAndPlay(kGoOut); });
    }
    // Tied to the first mouse alone, so that two running mice do not start the sound twice.
    clip(kMice[0].name).at(kGoOut, [this] { playSound(SOUND_MOUSE_RUN_HERE_THERE); });
    clip(kBubble).at(kBubbleOpen, [this] {
        for (const Mouse& row : kMice) {
            // The bubble opens again after the first catch, when one of the two has been removed,
            // so find may give null here.
            if (Node* mouse = find(row.name)) mouse->takesInput = true;
        }
    });
    playSound(SOUND_MOUSE_LAUGH1);
}

void Step3_Chef::vinkaHint(std::string_view label) {
    vinka_.show(kIdlePose);
    // The bubble must be on its opening frame before the hint inside it is looked up.
    clip(kBubble).gotoAndPlay(kBubbleOpening);
    clip(kBubble).clip(kHint).gotoAndStop(label);
}

void Step3_Chef::onDown(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    // Presses on the button count for nothing until it has finished sliding in.
    if (event.is("btnNext") && canClick_) return chef_.createStep4();
    for (const Mouse& row : kMice) {
        // With one mouse in hand the other cannot be picked up, so at most one is carried at a
        // time.
        if (!event.is(row.name) || carrier_.carried()) continue;
        // The running mouse is gone for good; "DMouse", set to the same coat, is carried in its
        // place.
        child(name).remove();
        clip("DMouse").gotoAndStop(row.coat);
        carrier_.lift(child("DMouse"));
        clip("hand").gotoAndStop(2);
    }
    // The press that lifts a mouse gets here too, so one picked up right over the trap drops in at
    // once.
    if (carrier_.carried() && carrier_.isOver("hitTrap")) dropMouse();
}

void Step3_Chef::dropMouse() {
    // exchange returns the old value, so `last` is false for the first mouse and true for the
    // second, and caughtOne_ is true from here on.
    const bool last = std::exchange(caughtOne_, true);
    carrier_.putDown();
    clip(kBubble).gotoAndStop(1);
    clip("hand").gotoAndStop(1);
    // The trap changes frame before its child is looked up. The first mouse takes frame 2 and
    // "first", the second frame 3 and "second", each with the coat label that "DMouse" still
    // shows.
    trap_.gotoAndStop(last ? 3 : 2);
    trap_.clip(last ? kSecondIn : kFirstIn).gotoAndStop(clip("DMouse").currentLabel());
    playSound(SOUND_MOUSE_SQUEAK);
    if (last) {
        vinka_.show("VinkaChefSayThankYouStep3_Chef");
        stopSound(SOUND_MOUSE_RUN_HERE_THERE);
        playSound(SOUND_THANK_U_FOR_TRAPPING);
    } else {
        playSound(SOUND_MOUSE_TRAP);
        vinka_.show("VinkaChefClapDown_Chef");
    }
}

void Step3_Chef::afterClapping() {
    // Has to come first, because the mouse inside the hint is there only once the hint shows a
    // single mouse.
    vinkaHint(kOneMouse);
    // Works out who is left from who is in the trap. With "grey" caught this is false and index 1
    // gives "brown"; with "brown" caught it is true and index 0 gives "grey".
    const bool firstLeft = trap_.clip(kFirstIn).currentLabel() != kMice[0].coat;
    clip(kBubble).clip(kHint).clip(kMouseLeft).gotoAndStop(kMice[firstLeft ? 0 : 1].coat);
    clip("hand").gotoAndStop(1);
}

void Step3_Chef::vinkalastDialogDone() {
    // canClick_ is set when the movement has ended, not when it starts, so an early press cannot
    // leave the screen.
    child("btnNext").tween({.x = 435}, 1.5f, kit::Ease::elasticOut).then([this] {
        canClick_ = true;
    });
    playSound(SOUND_BUTTON_APPEAR);
    vinka_.show(kIdlePose);
}

}  // namespace chef
