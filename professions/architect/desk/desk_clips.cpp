#include "kit/level_up_panel.h"
#include "professions/architect/desk/desk.h"
#include "professions/architect/desk/poses.h"

namespace architect {

using namespace desk;
using kit::Action;
using kit::When;

kit::Roles<ADStep4> ADStep4::poseRoles() {
    using Self = ADStep4;
    using Act = std::function<void(Self&)>;
    const auto rest = &Self::addNormalVinka;
    const auto twice = [](int frame) { return kit::loop(frame, 2, &Self::loopCntV_).resetting(); };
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
        if (++self.loopCntrV_ == 6) kit::showLevelUp(self.architect_, self);
        self.vinka_.clip()->gotoAndPlay(2);
    };
    const auto laughs = [](Self& self) {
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
    const auto redress = [](Self& self) { self.architect_.dress(*self.vinka_.clip()); };
    const auto work = [redress](Self& self) {
        self.vinka_.clip()->stop();
        redress(self);
        self.vinka_.clip()->clip("baby").gotoAndPlay(2);
    };
    const auto closeUp = [](Self& self) {
        self.vinka_.clip()->stop();
        self.clip("cam").gotoAndStop(2);
        self.architect_.dress(self.child("cam"));
    };
    // clang-format off
    return {
        {kMeterScene,  {{7, closeUp}, {8, redress}},         14, rest},
        {kCameraScene, {{7, work}, {8, redress}},            13, rest},
        {kPenScene,    {{6, work}, {7, redress}},            12, rest},
        {kEraserScene, {{6, work}, {7, work}, {8, redress}}, 12, rest},
        {kRulerScene,  {{6, work}, {7, redress}},            12, rest},
    };
    // clang-format on
}

kit::Roles<ADStep4> ADStep4::drawingRoles() {
    using Self = ADStep4;
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Self::loopCntV_).resetting();
    };
    const auto goOn = [](Self& self) {
        self.vinka_.clip()->gotoAndPlay(self.vinka_.clip()->currentFrame() + 1);
    };
    const auto measured = [goOn](Self& self) {
        goOn(self);
        self.clip("cam").gotoAndStop(1);
    };
    const auto snap = [](Self& self) { self.clip("vinkaMC.cam").gotoAndPlay(10); };
    const auto written = [](Self& self) { self.stopSound(SOUND_WRITING); };
    const auto laughed = [goOn](Self& self) {
        self.stopSound(SOUND_LAUGH);
        goOn(self);
    };
    const auto leave = [](Self& self) { self.leaveFor(kit::Movie::selection); };
    // clang-format off
    return {
        {"VinkaWithDistanceMeter", {{28, SOUND_DESIGNISPERFECT}},                 60,                         measured},
        {pose("Camera"),           {{7, snap}},                                   39,                         goOn},
        {pose("Write"),            {{2, SOUND_WRITING, When::firstPass}},         passes(12, 2).playingOn(),  written},
        {pose("Write"),            {{"ani1", SOUND_LAUGH, When::firstPass}},      passes(19, 4).from("ani1"), laughed},
        {pose("Erase"),            {{2, SOUND_ERASER}},                           21,                         goOn},
        {pose("Proper"),           {{18, SOUND_PROPER}},                          33,                         goOn},
        {pose("Measure"),          {{2, SOUND_APPRECIATE}, {30, SOUND_MYDESIGN}}, 59,                         goOn},
        // Nothing shows these two.
        {pose("Laugh"),            {},                                            passes(7, 4).from(1),       goOn},
        {"DoorEnd_Architect",      {},                                            8,                          leave},
    };
    // clang-format on
}

}  // namespace architect
