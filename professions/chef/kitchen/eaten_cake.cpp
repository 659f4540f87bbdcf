#include "professions/chef/kitchen/eaten_cake.h"

#include "professions/chef/sounds.h"

namespace chef {
namespace {

constexpr char kCakeLine[] = "VinkaChefTheeMiceHaveEatenMyCake_Chef";
constexpr char kGlove[] = "fr_lhs4";

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step2_Chef::names() {
    return {
        {"Step2_Chef", "TrapIcon", {}},         {"Step2_Chef", "hand1", {}},
        {"Step2_Chef", "lhsMC_floor", {}},      {"Step2_Chef", "mouse1", {}},
        {"Step2_Chef", "mouse2", {}},           {"Step2_Chef", "vinkaEntry", {}},
        {"Step2_Chef", "vinkaMC", {}, 1, true},
    };
}

Step2_Chef::Step2_Chef(ChefDressup& root)
    : Screen(root, kSymbol),
      chef_(root),
      vinka_(*this, "vinkaMC"),
      fidgets_(*this, vinka_, [this] { vinkaNormal(); }) {
    vinka_.beforeSwap = [this] { fidgets_.postpone(); };
    vinka_.afterSwap = [&root](Clip& figure) { root.outfit.dress(figure); };
    kit::Outfit plain = root.outfit;
    plain.clearHues();
    plain.dress(child("vinka1"));

    defineStory();
    defineMice();
    onFrame([this] {
        if (entrance_.tickOnce()) clip("vinkaEntry").gotoAndPlay(2);
    });
    onPress([&root](const kit::PointerEvent& event) {
        if (event.name() == "icon1") root.createTrapSelection();
    });
}

void Step2_Chef::defineStory() {
    clip("vinkaEntry").at(5, [this] {
        playSound(SOUND_VINKA_SURPRISED);
        vinka_.show("VinkaChefSad_Chef");
        clip("vinkaEntry").gotoAndStop(1);
    });
    // clang-format off
    vinka_.define({
        {"VinkaChefSad_Chef",       {}, kit::loop(7, 3, vinkaAnimCnt_).runningOn(), [this] { afterSadness(); }},
        {"VinkaChefDropTool_Chef",  {{2, [this] { letToolFall(); }}},           13, [this] { toolHasFallen(); }},
        {kCakeLine,                 {{2, SOUND_MICE_HAVE_EATEN_MY_CAKE}},       58, vinka_.to("VinkaChefSayHelpMe_Chef")},
        {"VinkaChefSayHelpMe_Chef", {{4, SOUND_HELP_ME_TO_CATCH_NAUTY_MICE}},   55, [this] { vinkaHelpMeDone(); }},
    });
    // clang-format on
    clip("TrapIcon").at(7, [this] { clip("hand1").gotoAndStop(2); });
}

void Step2_Chef::defineMice() {
    const auto miceRunAway = [this] {
        stopSound(SOUND_MOUSE_LAUGH);
        showMice("runAway");
        playSound(SOUND_MOUSE_RUN_AWAY);
    };
    const kit::Ending laughedEnough = kit::loop(7, 5, mouseLaughCnt_).from(3);
    for (const std::string coat : {"grey", "brown"}) {
        kit::direct(
            *this, {
                       {coat + "MouseLaughs", {{2, SOUND_MOUSE_LAUGH}}, laughedEnough, miceRunAway},
                       {coat + "MouseBolts", {}, 5, [this] { showMice("blank"); }},
                   });
    }
}

void Step2_Chef::afterSadness() {
    if (tool() != "blank") return vinka_.show("VinkaChefDropTool_Chef");
    showMice("laugh");
    vinka_.show(kCakeLine);
}

void Step2_Chef::letToolFall() {
    showMice("laugh");
    playSound(tool() == kGlove ? SOUND_HAND_GLOVE : SOUND_TOOL_DROP);
}

void Step2_Chef::toolHasFallen() {
    Clip& fallen = clip("lhsMC_floor");
    fallen.visible = true;
    fallen.gotoAndStop(tool());
    vinka_.show(kCakeLine);
}

void Step2_Chef::vinkaHelpMeDone() {
    vinkaNormal();
    clip("TrapIcon").gotoAndPlay(2);
    fidgets_.start();
}

void Step2_Chef::vinkaNormal() {
    stopSound(SOUND_KNOCK_WAITING);
    vinka_.show("VinkaChefDressNormalToolDrop_Chef");
}

void Step2_Chef::showMice(std::string_view label) {
    clip("mouse1").gotoAndStop(label);
    clip("mouse2").gotoAndStop(label);
}

}  // namespace chef
