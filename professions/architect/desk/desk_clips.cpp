#include "kit/level_up_panel.h"
#include "professions/architect/desk/desk.h"
#include "professions/architect/desk/poses.h"

namespace architect {

using namespace desk;
using kit::Action;
using kit::When;

void ADStep4::definePoses() {
    const Action rest = [this] { addNormalVinka(); };
    const auto twice = [this](int frame) { return kit::loop(frame, 2, loopCntV_).resetting(); };
    const auto typed = [this](const Action& next) -> Action {
        return [this, next] {
            stopSound(SOUND_TYPING);
            child("lappy").visible = child("tableMC").visible = true;
            next();
        };
    };
    // She goes on laughing behind the panel.
    const Action laughed = [this] {
        if (++loopCntrV_ == 6) kit::showLevelUp(architect_, *this);
        vinka_.clip()->gotoAndPlay(2);
    };
    const Action laughs = [this] {
        if (loopCntrV_ == 0) playSound(SOUND_LAUGH);
    };
    const kit::OneOf call{SOUND_VINKACALLING, SOUND_VINKACALLING2};
    // clang-format off
    vinka_.define({
        {pose("Coffee"),          {{7, SOUND_SIP}},                                24,        vinka_.to(pose("ThankuCoffee"))},
        {pose("ThankuCoffee"),    {{7, SOUND_THANKU}},                             25,        rest},
        {kLappy,                  {{2, SOUND_TYPING, When::firstPass}},            twice(16), typed(vinka_.to(pose("ReadyWithDesign")))},
        {pose("ReadyWithDesign"), {{8, SOUND_READYWITHDESIGN}},                    47,        rest},
        {pose("LetMeCheck"),      {{8, SOUND_LETMECHECK}},                         36,        [this] { type(kLappy2); }},
        {kLappy2,                 {{2, SOUND_TYPING, When::firstPass}},            twice(16), typed(rest)},
        {pose("Map"),             {{23, SOUND_READYWITHDESIGN}},                   60,        rest},
        {pose("Dial"),            {{2, SOUND_DIAL, When::firstPass}},              twice(12), vinka_.to(pose("Mobile"))},
        {pose("Mobile"),          {{7, call}},                                     70,        rest},
        {pose("Talking"),         {{7, call}},                                     72,        rest},
        {pose("Knock"),           {{6, SOUND_KNOCKKNOCK}, {14, SOUND_KNOCKKNOCK}}, 18,        rest},
        {pose("BeQuick"),         {{11, SOUND_BEQUICK}},                           35,        rest},
        {pose("Waiting"),         {{11, SOUND_IAMWAITING}},                        35,        rest},
        {pose("Hurryup"),         {{11, SOUND_HURRYUP}},                           35,        rest},
        {kEndLaugh,               {{2, laughs}, {8, laughed}}},
    });
    // clang-format on
}

// A walk stops at the drawing, where a new `baby` does the work and then sends it on.
void ADStep4::defineWalks() {
    const Action rest = [this] { addNormalVinka(); };
    const Action redress = [this] { architect_.dress(*vinka_.clip()); };
    const Action work = [this, redress] {
        vinka_.clip()->stop();
        redress();
        vinka_.clip()->clip("baby").gotoAndPlay(2);
    };
    const Action closeUp = [this] {
        vinka_.clip()->stop();
        clip("cam").gotoAndStop(2);
        architect_.dress(child("cam"));
    };
    // clang-format off
    vinka_.define({
        {kMeterScene,  {{7, closeUp}, {8, redress}},         14, rest},
        {kCameraScene, {{7, work}, {8, redress}},            13, rest},
        {kPenScene,    {{6, work}, {7, redress}},            12, rest},
        {kEraserScene, {{6, work}, {7, work}, {8, redress}}, 12, rest},
        {kRulerScene,  {{6, work}, {7, redress}},            12, rest},
    });
    // clang-format on
}

void ADStep4::defineWorkAtDrawing() {
    const auto passes = [this](int frame, int count) {
        return kit::loop(frame, count, loopCntV_).resetting();
    };
    const Action goOn = [this] { vinka_.clip()->gotoAndPlay(vinka_.clip()->currentFrame() + 1); };
    const Action measured = [this, goOn] {
        goOn();
        clip("cam").gotoAndStop(1);
    };
    const Action snap = [this] { clip("vinkaMC.cam").gotoAndPlay(10); };
    const Action written = [this] { stopSound(SOUND_WRITING); };
    const Action laughed = [this, goOn] {
        stopSound(SOUND_LAUGH);
        goOn();
    };
    // clang-format off
    kit::direct(*this, {
        {"VinkaWithDistanceMeter", {{28, SOUND_DESIGNISPERFECT}},                 60,                         measured},
        {pose("Camera"),           {{7, snap}},                                   39,                         goOn},
        {pose("Write"),            {{2, SOUND_WRITING, When::firstPass}},         passes(12, 2).playingOn(),  written},
        {pose("Write"),            {{"ani1", SOUND_LAUGH, When::firstPass}},      passes(19, 4).from("ani1"), laughed},
        {pose("Erase"),            {{2, SOUND_ERASER}},                           21,                         goOn},
        {pose("Proper"),           {{18, SOUND_PROPER}},                          33,                         goOn},
        {pose("Measure"),          {{2, SOUND_APPRECIATE}, {30, SOUND_MYDESIGN}}, 59,                         goOn},
        // Nothing shows these two.
        {pose("Laugh"),            {},                                            passes(7, 4).from(1),       goOn},
        {"DoorEnd_Architect",      {},                                            8,                          [this] { leaveFor(kit::Movie::selection); }},
    });
    // clang-format on
}

}  // namespace architect
