/*
 * Holds the tables that say on which frame of each desk clip a sound or action comes, and what
 * follows its end. Poses and walks play in the character holder, while the drawing clips sit
 * inside the walks or the close-up and act on the walk around them. A walk stops on its work
 * frame, the drawing clip plays, and its last step moves the walk on until `addNormalVinka` ends
 * it. `clipNames` asks the pack for the same clips and frames, so it is built from the same
 * tables.
 */
#include "kit/level_up_panel.h"
#include "professions/architect/desk/desk.h"
#include "professions/architect/desk/poses.h"

namespace architect {

using namespace desk;
using kit::Action;
using kit::When;

namespace {

// Where the close-up of her measuring is shown, from its frame 2.
constexpr char kCloseUp[] = "cam";
constexpr int kCloseUpShown = 2;
// The camera in the hands of the figure that works at the drawing, which snaps from frame 10 once
// her pose is on frame 7.
constexpr char kHeldCamera[] = "baby.cam";
constexpr int kSnaps = 10;
constexpr int kAims = 7;

// Walks in which she works at the drawing: on each frame of `works` a new `baby` is the figure
// that works, from its frame 2; from `back` she walks back, dressed again.
struct Walk {
    const char* scene;
    std::vector<int> works;
    int back;
    int last;
};
constexpr char kFigure[] = "baby";
constexpr int kWorkStarts = 2;

// The camera walk must stay first, because `clipNames` takes the front entry for the held camera.
// The list is static, so the references handed out stay valid.
const std::vector<Walk>& workingWalks() {
    static const std::vector<Walk> walks = {
        {kCameraScene, {7}, 8, 13},
        {kPenScene, {6}, 7, 12},
        {kEraserScene, {6, 7}, 8, 12},
        {kRulerScene, {6}, 7, 12},
    };
    return walks;
}

}  // namespace

std::vector<kit::Need> ADStep4::clipNames() {
    std::vector<kit::Need> rows = kit::namesOf(poseRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(walkRoles(), kit::Where::holder));
    kit::add(rows, kit::namesOf(drawingRoles(), kit::Where::timeline));
    rows.push_back({kSymbol, kCloseUp, {kCloseUpShown}});
    for (const Walk& walk : workingWalks()) {
        // One row for each working frame: the eraser walk, with works {6, 7}, asks for frame 2 of
        // `baby` on frame 6 and again on frame 7.
        for (const int frame : walk.works)
            rows.push_back({walk.scene, kFigure, {kWorkStarts}, frame});
    }
    // The camera sits inside the working figure, so its row names the walk's frame 7, the figure's
    // frame `kAims` and the camera's own frame 10.
    const Walk& withCamera = workingWalks().front();
    rows.push_back({.clip = withCamera.scene,
                    .child = kHeldCamera,
                    .frames = {kSnaps},
                    .on = withCamera.works.front(),
                    .sentTo = {kAims}});
    return rows;
}

kit::Roles<ADStep4> ADStep4::poseRoles() {
    using Self = ADStep4;
    using Act = std::function<void(Self&)>;
    const auto rest = &Self::addNormalVinka;
    // The counter is shared by the typing, dialling and drawing clips, so it has to be reset for
    // whichever clip counts next.
    const auto twice = [](int frame) { return kit::loop(frame, 2, &Self::loopCntV_).resetting(); };
    // Wraps the step that follows a typing clip with the undoing of `type`. `next` is captured by
    // value because the role outlives this call.
    const auto typed = [](Act next) -> Act {
        return [next](Self& self) {
            self.stopSound(SOUND_TYPING);
            self.child("lappy").visible = self.child("tableMC").visible = true;
            next(self);
        };
    };
    const auto ready = [](Self& self) { self.vinka_.show(pose("ReadyWithDesign")); };
    // She goes on laughing behind the panel.
    const auto laughed = [](Self& self) {
        // Counts arrivals at frame 8, each of which sends the clip back to frame 2. The sixth
        // opens the panel; the test is for equality, so the seventh and later ones don't open it
        // again.
        if (++self.loopCntrV_ == 6) kit::showLevelUp(self.architect_, self);
        self.vinka_.clip()->gotoAndPlay(2);
    };
    const auto laughs = [](Self& self) {
        // The counter is still 0 only on the first visit to frame 2, so the laugh starts once
        // although the clip keeps coming back here.
        if (self.loopCntrV_ == 0) self.playSound(SOUND_LAUGH);
    };
    const kit::OneOf call{SOUND_VINKACALLING, SOUND_VINKACALLING2};
    // clang-format off
    return {
        {pose("Coffee"),          {{7, SOUND_SIP}},                                24,        kit::next(pose("ThankuCoffee"))},
        {pose("ThankuCoffee"),    {{7, SOUND_THANKU}},                             25,        rest},
        {kLappy,                  {{2, SOUND_TYPING, When::firstPass}},            twice(16), typed(ready)},
        {pose("ReadyWithDesign"), {{8, SOUND_READYWITHDESIGN}},                    47,        rest},
        {pose("LetMeCheck"),      {{8, SOUND_LETMECHECK}},                         36,        [](Self& self) { self.type(kLappy2); }},
        {kLappy2,                 {{2, SOUND_TYPING, When::firstPass}},            twice(16), typed(rest)},
        {pose("Map"),             {{23, SOUND_READYWITHDESIGN}},                   60,        rest},
        {pose("Dial"),            {{2, SOUND_DIAL, When::firstPass}},              twice(12), kit::next(pose("Mobile"))},
        {pose("Mobile"),          {{7, call}},                                     70,        rest},
        {pose("Talking"),         {{7, call}},                                     72,        rest},
        {pose("Knock"),           {{6, SOUND_KNOCKKNOCK}, {14, SOUND_KNOCKKNOCK}}, 18,        rest},
        {pose("BeQuick"),         {{11, SOUND_BEQUICK}},                           35,        rest},
        {pose("Waiting"),         {{11, SOUND_IAMWAITING}},                        35,        rest},
        {pose("Hurryup"),         {{11, SOUND_HURRYUP}},                           35,        rest},
        {kEndLaugh,               {{2, laughs}, {8, laughed}}},
    };
    // clang-format on
}

// A walk stops at the drawing, where a new `baby` does the work and then sends it on.
kit::Roles<ADStep4> ADStep4::walkRoles() {
    using Self = ADStep4;
    const auto rest = &Self::addNormalVinka;
    // The figure is a new `baby` where the walk changes from walking to work and back, and a new
    // one arrives without the outfit.
    const auto redress = [](Self& self) { self.architect_.dress(*self.vinka_.clip()); };
    // The walk is held first, then the new figure is dressed and started from frame 2. From then
    // on only the drawing clip's last step moves the walk.
    const auto work = [redress](Self& self) {
        self.vinka_.clip()->stop();
        redress(self);
        self.vinka_.clip()->clip(kFigure).gotoAndPlay(kWorkStarts);
    };
    // The close-up is a child of the screen and not of the walk, so it needs its own dressing and
    // is put away separately by `measured`.
    const auto closeUp = [](Self& self) {
        self.vinka_.clip()->stop();
        self.clip(kCloseUp).gotoAndStop(kCloseUpShown);
        self.architect_.dress(self.child(kCloseUp));
    };
    kit::Roles<Self> roles = {{kMeterScene, {{7, closeUp}, {8, redress}}, 14, rest}};
    for (const Walk& walk : workingWalks()) {
        kit::RoleOf<Self>& role =
            roles.emplace_back(kit::RoleOf<Self>{walk.scene, {}, walk.last, rest});
        // For the eraser, the cue on frame 6 holds the walk; `goOn` moves it to 7, where a second
        // figure is held in the same way; the next `goOn` reaches 8, where she is dressed for the
        // way back, and frame 12 ends the scene.
        for (const int frame : walk.works) role.cues.push_back({frame, work});
        role.cues.push_back({walk.back, redress});
    }
    return roles;
}

kit::Roles<ADStep4> ADStep4::drawingRoles() {
    using Self = ADStep4;
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Self::loopCntV_).resetting();
    };
    // Goes to the frame after the held one. Playing from the held frame itself could meet its cue
    // again and stop the walk once more.
    const auto goOn = [](Self& self) {
        self.vinka_.clip()->gotoAndPlay(self.vinka_.clip()->currentFrame() + 1);
    };
    const auto measured = [goOn](Self& self) {
        goOn(self);
        // Frame 1 is the close-up at rest, the counterpart of `kCloseUpShown`.
        self.clip(kCloseUp).gotoAndStop(1);
    };
    const auto snap = [](Self& self) { self.vinka_.clip()->clip(kHeldCamera).gotoAndPlay(kSnaps); };
    // Doesn't move the walk on, as Write has a second part: after two passes to frame 12 the clip
    // plays on into "ani1", where four passes to frame 19 follow, and `laughed` then releases the
    // walk. Both parts count with `loopCntV_`, hence the reset between them.
    const auto written = [](Self& self) { self.stopSound(SOUND_WRITING); };
    const auto laughed = [goOn](Self& self) {
        self.stopSound(SOUND_LAUGH);
        goOn(self);
    };
    // clang-format off
    return {
        {"VinkaWithDistanceMeter", {{28, SOUND_DESIGNISPERFECT}},                 60,                         measured},
        {pose("Camera"),           {{kAims, snap}},                                   39,                         goOn},
        {pose("Write"),            {{2, SOUND_WRITING, When::firstPass}},         passes(12, 2).playingOn(),  written},
        {pose("Write"),            {{"ani1", SOUND_LAUGH, When::firstPass}},      passes(19, 4).from("ani1"), laughed},
        {pose("Erase"),            {{2, SOUND_ERASER}},                           21,                         goOn},
        {pose("Proper"),           {{18, SOUND_PROPER}},                          33,                         goOn},
        {pose("Measure"),          {{2, SOUND_APPRECIATE}, {30, SOUND_MYDESIGN}}, 59,                         goOn},
    };
    // clang-format on
}

}  // namespace architect
