/*
 * Plays the kitchen scene from Vinka's entrance to the choice of a trap. A wait starts the walk-in
 * clip, whose frame 5 hands over to the character holder; after that the ending of one clip shows
 * the next, with the dropped tool left out if she holds none. After her plea the trap icon pops up
 * and the fidgets begin, and a press on the icon's button opens the trap selection. The mice have
 * a role table of their own, but are moved as a pair by showMice.
 */
#include "professions/chef/kitchen/eaten_cake.h"

#include "professions/chef/dressup/dress_up.h"
#include "professions/chef/sounds.h"

namespace chef {
namespace {

constexpr char kCakeLine[] = "VinkaChefTheeMiceHaveEatenMyCake_Chef";
constexpr char kGlove[] = "fr_lhs4";
constexpr char kResting[] = "VinkaChefDressNormalToolDrop_Chef";
constexpr char kFallen[] = "lhsMC_floor";

// The mice on the cake table, and their labels.
constexpr const char* kMice[] = {"mouse1", "mouse2"};
constexpr char kMiceLaugh[] = "laugh";
constexpr char kMiceRun[] = "runAway";
constexpr char kMiceGone[] = "blank";
constexpr char kWalkingIn[] = "vinkaEntry.vinka1";
// She walks in from frame 2, and has come in on 5; the trap's icon has popped up on 7.
constexpr int kEntering = 2;
constexpr int kEntered = 5;
constexpr int kIconPopping = 2;
constexpr int kIconUp = 7;
constexpr char kTrapIcon[] = "TrapIcon";
constexpr char kTrapButton[] = "icon1";

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step2_Chef::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(miceRoles(), kit::Where::timeline));
    kit::add(rows, kit::namesOf(Fidgets::roles(), kit::Where::holder));
    rows.push_back({kResting, "", {2}});
    // The tool that she drops is whichever she took in the dress-up.
    const std::vector<std::string> tools =
        kit::itemLabels(KXChefProffession::setup().categories, kit::Slot::lhs);
    // The icon's button is there once it pops up.
    rows.push_back({.clip = kSymbol,
                    .child = std::string(kTrapIcon) + "." + kTrapButton,
                    .anyChild = true,
                    .sentTo = {kIconPopping}});
    kit::add(rows, kit::childrenOf(kSymbol, {{kTrapIcon, {kIconPopping, kIconUp}},
                                             {"hand1", {}},
                                             {kFallen, {tools.begin(), tools.end()}},
                                             {"vinkaEntry", {kEntering, kEntered}},
                                             kit::CharacterHolder::asked()}));
    for (const char* mouse : kMice)
        rows.push_back({kSymbol, mouse, {kMiceGone, kMiceLaugh, kMiceRun}});
    // The figure that walks in, dressed as she is but for the hues.
    rows.push_back({kSymbol, kWalkingIn, {}, 1, true});
    return rows;
}

// vinka_ must be declared before fidgets_, because the constructor of Fidgets already defines its
// roles on the holder.
Step2_Chef::Step2_Chef(ChefDressup& root)
    : Screen(root, kSymbol),
      chef_(root),
      vinka_(*this),
      fidgets_(*this, vinka_, [this] { vinkaNormal(); }) {
    // Each swap sets the fidgets' count back to 0, so the wait of 80 starts over with the clip
    // shown last.
    vinka_.beforeSwap = [this] { fidgets_.postpone(); };
    vinka_.afterSwap = [&root](Clip& figure) { root.outfit.dress(figure); };
    // Works on a copy, so clearing the hues leaves the root's outfit as it was; the figures
    // swapped in later are still dressed from that one, hues included.
    kit::Outfit plain = root.outfit;
    plain.clearHues();
    plain.dress(child(kWalkingIn));

    defineStory();
    kit::direct(*this, miceRoles(), *this);
    onFrame([this] {
        // The frame handler stays in place after she has come in, so this uses tickOnce; starting
        // the clip again would make her walk in a second time.
        if (entrance_.tickOnce()) clip("vinkaEntry").gotoAndPlay(kEntering);
    });
    onPress([&root](const kit::PointerEvent& event) {
        if (event.is(kTrapButton)) root.createTrapSelection();
    });
}

void Step2_Chef::defineStory() {
    clip("vinkaEntry").at(kEntered, [this] {
        playSound(SOUND_VINKA_SURPRISED);
        vinka_.show("VinkaChefSad_Chef");
        // Back to the frame before her entrance, since the holder shows her from here on.
        clip("vinkaEntry").gotoAndStop(1);
    });
    vinka_.define(vinkaRoles(), *this);
    clip(kTrapIcon).at(kIconUp, [this] { clip("hand1").gotoAndStop(2); });
}

// With or without a tool she reaches the cake line, by toolHasFallen or straight from
// afterSadness, and from there the plea for help. The sad clip is shown only once, so its counter
// needs no reset.
kit::Roles<Step2_Chef> Step2_Chef::vinkaRoles() {
    using Self = Step2_Chef;
    // clang-format off
    return {
        {"VinkaChefSad_Chef",       {}, kit::loop(7, 3, &Self::vinkaAnimCnt_).runningOn(), &Self::afterSadness},
        {"VinkaChefDropTool_Chef",  {{2, &Self::letToolFall}},                 13, &Self::toolHasFallen},
        {kCakeLine,                 {{2, SOUND_MICE_HAVE_EATEN_MY_CAKE}},       58, kit::next("VinkaChefSayHelpMe_Chef")},
        {"VinkaChefSayHelpMe_Chef", {{4, SOUND_HELP_ME_TO_CATCH_NAUTY_MICE}},   55, &Self::vinkaHelpMeDone},
    };
    // clang-format on
}

kit::Roles<Step2_Chef> Step2_Chef::miceRoles() {
    using Self = Step2_Chef;
    const auto miceRunAway = [](Self& self) {
        self.stopSound(SOUND_MOUSE_LAUGH);
        self.showMice(kMiceRun);
        self.playSound(SOUND_MOUSE_RUN_AWAY);
    };
    // Both coats count their laughing passes in mouseLaughCnt_, and the ending sends both mice off
    // together, whichever of them gets there.
    const kit::EndingOf<Self> laughedEnough = kit::loop(7, 5, &Self::mouseLaughCnt_).from(3);
    kit::Roles<Self> roles;
    // Gives four rows: "greyMouseLaughs", "greyMouseBolts", "brownMouseLaughs" and
    // "brownMouseBolts".
    for (const std::string coat : {"grey", "brown"}) {
        roles.push_back(
            {coat + "MouseLaughs", {{2, SOUND_MOUSE_LAUGH}}, laughedEnough, miceRunAway});
        roles.push_back({coat + "MouseBolts", {}, 5, [](Self& self) { self.showMice(kMiceGone); }});
    }
    return roles;
}

// The label "blank" in Slot::lhs means that her hand is empty. The drop clip is then skipped, and
// since letToolFall is what starts the mice laughing on the other path, they have to be started
// here instead.
void Step2_Chef::afterSadness() {
    if (tool() != "blank") return vinka_.show("VinkaChefDropTool_Chef");
    showMice(kMiceLaugh);
    vinka_.show(kCakeLine);
}

void Step2_Chef::letToolFall() {
    showMice(kMiceLaugh);
    playSound(tool() == kGlove ? SOUND_HAND_GLOVE : SOUND_TOOL_DROP);
}

void Step2_Chef::toolHasFallen() {
    Clip& fallen = clip(kFallen);
    fallen.visible = true;
    // The clip on the floor uses the same labels as the outfit's slot, so the label she wears
    // picks the picture; names() asks for one per tool.
    fallen.gotoAndStop(tool());
    vinka_.show(kCakeLine);
}

void Step2_Chef::vinkaHelpMeDone() {
    // Comes before start(): showing the resting pose is a swap, which clears the count, so the
    // first fidget comes after a full wait.
    vinkaNormal();
    clip(kTrapIcon).gotoAndPlay(kIconPopping);
    fidgets_.start();
}

// Also the action that ends each fidget, which is why it stops the knocking.
void Step2_Chef::vinkaNormal() {
    stopSound(SOUND_KNOCK_WAITING);
    vinka_.show(kResting);
}

void Step2_Chef::showMice(std::string_view label) {
    for (const char* mouse : kMice) clip(mouse).gotoAndStop(label);
}

}  // namespace chef
