/*
 * Plays one short story at the building site, chosen by the tool number kept in the root. After a
 * brief wait decideFirstAction() starts the first clip, and the roles pass Vinka from clip to
 * clip, hiding the screen's own table and model while a clip brings its own. The stories end in
 * addNormalVinka(), which makes the icon grow, and a click on the grown icon opens the next step.
 */
#include "professions/architect/site.h"

#include "professions/architect/icon.h"
#include "professions/architect/sounds.h"

namespace architect {
namespace {

// These are the values of currentTool_Architect, 1 for the pencil to 6 for the map, so their order
// must match the numbers that the tool choice stores.
enum Tool { pencil = 1, clipboard, ruler, mobile, tape, map };

// Frames of `bStructure`.
constexpr int kBlockOff = 1;
constexpr int kBlockOn = 3;

// The frame of `hand1` that points at the icon.
constexpr int kPointing = 3;

// This name has no underscore before Step3, so pose("Normal") would not give it.
constexpr char kNormal[] = "VinkaNormalStep3_Architect";

std::string pose(std::string_view name) {
    return "Vinka" + std::string(name) + "_Step3_Architect";
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> ADStep3::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    // The resting clip has no role, so it needs a row of its own.
    rows.push_back({kNormal, "", {2}});
    kit::add(rows, kit::childrenOf(kSymbol, {{"bStructure", {kBlockOn}},
                                             icon::asked("cIcon"),
                                             {"hand1", {kPointing}},
                                             {"tableMC", {}, 1, true},
                                             kit::CharacterHolder::asked()}));
    return rows;
}

ADStep3::ADStep3(Vivadara_Plumdash& root) : Screen(root, kSymbol), architect_(root), vinka_(*this) {
    // This is set before the first show(), so that the first figure is dressed as well as the
    // later ones.
    vinka_.afterSwap = [&root](Clip& figure) { root.dress(figure); };
    vinka_.define(vinkaRoles(), *this);
    icon::direct(*this, clip("cIcon"), [this] { clip("hand1").gotoAndStop(kPointing); });
    // The clipboard's story takes the block away, so the model has to start with it on.
    if (root.currentTool_Architect == clipboard) leaveModel(kBlockOn);
    vinka_.show(kNormal);

    onFrame([this] {
        if (start_.tickOnce()) decideFirstAction();
    });
    child("cIcon").onClick([this](auto&) { onIcon(); });
}

kit::Roles<ADStep3> ADStep3::vinkaRoles() {
    using Self = ADStep3;
    const auto end = &Self::addNormalVinka;
    const auto workOn = [](const char* work) {
        return [work](Self& self) { self.workOnModel(work); };
    };
    // RemoveBlock brought its own model, so the screen's model comes back without the block before
    // she moves on.
    const auto blockRemoved = [](Self& self) {
        self.leaveModel(kBlockOff);
        self.vinka_.show(pose("IamComing"));
    };
    // clang-format off
    return {
        {pose("Think"),            {},                            21, workOn("PlaceBlock")},
        {pose("PlaceBlock"),       {},                            20, &Self::blockPlaced},
        {pose("ReadyWithDesign"),  {{12, SOUND_READYWITHDESIGN}}, 42, end},
        {pose("LookAtPaper"),      {},                            21, workOn("RemoveBlock")},
        {pose("RemoveBlock"),      {},                            45, blockRemoved},
        {pose("IamComing"),        {{8, SOUND_READYWITHDESIGN}},  54, end},
        {pose("Ruler"),            {{19, SOUND_DESIGNISPERFECT}}, 44, kit::next(pose("LetsVisit"))},
        {pose("Ruler2"),           {},                            30, kit::next(pose("PlaceBlock"))},
        {pose("LetsVisit"),        {{8, SOUND_LETSVISIT}},        50, end},
        {pose("Map"),              {{23, SOUND_READYWITHDESIGN}}, 55, kit::next(pose("ReadyWithDesign2"))},
        {pose("ReadyWithDesign2"), {{12, SOUND_LETSVISIT}},       60, end},
        {pose("Dial"),             {{9, SOUND_DIAL}},             33, kit::next(pose("OnMobile"))},
        {pose("OnMobile"),         {{7, SOUND_VINKACALLING}},     61, end},
    };
    // clang-format on
}

// A number outside 1 to 6 starts no story, and Vinka stays at rest. The mobile and the tape go
// through workOnModel() at once because their first clips already bring a table and model.
void ADStep3::decideFirstAction() {
    switch (static_cast<Tool>(architect_.currentTool_Architect)) {
        case pencil: return vinka_.show(pose("Think"));
        case clipboard: return vinka_.show(pose("LookAtPaper"));
        case ruler: return vinka_.show(pose("Ruler"));
        case mobile: return workOnModel("PlaceBlock");
        case tape: return workOnModel("Ruler2");
        case map: return vinka_.show(pose("Map"));
    }
}

// These clips bring their own table and model.
void ADStep3::workOnModel(std::string_view name) {
    // Both stay hidden until leaveModel(), even across clips: Ruler2 goes straight on to
    // PlaceBlock, and blockPlaced() brings them back.
    child("bStructure").visible = child("tableMC").visible = false;
    vinka_.show(pose(name));
}

void ADStep3::leaveModel(int frame) {
    clip("bStructure").gotoAndStop(frame);
    child("bStructure").visible = child("tableMC").visible = true;
}

void ADStep3::blockPlaced() {
    leaveModel(kBlockOn);
    const int tool = architect_.currentTool_Architect;
    // Three stories meet in PlaceBlock and part again here: the mobile goes on to Dial, the tape
    // to LetsVisit, and the pencil to ReadyWithDesign.
    vinka_.show(pose(tool == mobile ? "Dial" : tool == tape ? "LetsVisit" : "ReadyWithDesign"));
}

void ADStep3::addNormalVinka() {
    clip("cIcon").gotoAndPlay(icon::kGrows);
    vinka_.show(kNormal);
}

void ADStep3::onIcon() {
    // Clicks do not count until the icon is on its last frame, so one that is hidden or still
    // growing cannot open the next step.
    if (const Clip& icon = clip("cIcon"); icon.currentFrame() < icon.totalFrames()) return;
    clip("hand1").gotoAndStop(1);
    architect_.createStep4();
    playSound(SOUND_CLICK);
}

}  // namespace architect
