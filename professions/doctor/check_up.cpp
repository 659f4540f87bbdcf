/*
 * Plays the check-up of the doll, from the choice of a tool to the way into the clinic. The panel
 * sets tool_, and its number selects the poses, the sounds and the treatment. showTool() starts
 * the tool's pose, whose end calls showHint(); a tap on the doll calls treatDolly(), and the clips
 * that follow lead to dollyIsWell() and finalClick(), which drops the icon that opens the next
 * step. onEnter() ticks the three waits: for the panel, the reminders and the thermometer.
 */
#include "professions/doctor/check_up.h"

#include "professions/doctor/choice_panel.h"
#include "professions/doctor/passes.h"

namespace doctor {
namespace {

constexpr char kNormal[] = "VinkaDoctorNormal_Doctor";
constexpr char kKnock[] = "VinkaDoctorKnock_Doctor";
constexpr char kTalking[] = "VinkaDoctorTalkingScreen3_Doctor";
constexpr char kLetsVisit[] = "VinkaDoctorLetsVisitClinic_Doctor";

// The labels of `hand`, and of `dolly` once she is treated.
constexpr char kAtDoll[] = "doll";
constexpr char kAtIcon[] = "icon";
constexpr char kNoHint[] = "none";
constexpr char kWell[] = "well";
// `gotoClinic` drops in from frame 2 and has landed on its last.
constexpr int kIconDrops = 2;
constexpr int kIconLanded = 10;

// From which step a tool's clips show a doll of their own.
enum class TakesDoll { atPose, atHint, atTap, later };

// takesDoll says when the screen's own doll is hidden, so that two don't show at once. The value
// later is acted on by none of the three steps: in the operation an end act hides her, and with
// the writing pad she stays in view.
struct Chain {
    kit::SoundId poseSound;
    std::string_view treatment;
    kit::SoundId treatmentSound;
    TakesDoll takesDoll;
};

// In the order of the panel's buttons.
constexpr Chain kChains[] = {
    {{}, "VinkaDoctorGiveInjection_Doctor", {}, TakesDoll::atHint},
    {SOUND_VINKA_SMILE, "VinkaDoctorCheckHeartBeat_Doctor", {}, TakesDoll::atTap},
    {SOUND_WRITING, "VinkaDoctorbtn3_WritingPad", SOUND_DOLLY_FOLLOWED_PRESCRIPTION,
     TakesDoll::later},
    {SOUND_VINKA_SMILE, "VinkaDoctorFeedMedicine_Doctor", {}, TakesDoll::atTap},
    {{}, "VinkaDoctorTimetoOperate_Doctor", SOUND_ITS_TIME_TO_TREAT_DOLLY, TakesDoll::later},
    {{}, "VinkaDoctorNormalLookAtDollThermometer_Doctor", SOUND_ICON_DROP, TakesDoll::atPose},
};

constexpr ChoicePanel::Cards kToolPanel{"Tool_Panel", "btn", "btnPatient"};

// Tools count from 1 and the table from 0: tool 6 gives kChains[5], the thermometer. There is no
// range check, so the tool must be 1 to 6. The auto parameter lets names() pass a plain number.
const Chain& chainOf(auto tool) {
    return kChains[static_cast<int>(tool) - 1];
}

// Tool 4 with "_Doctor" gives "VinkaDoctorbtn4_Doctor".
std::string poseOf(auto tool, const char* suffix) {
    return "VinkaDoctorbtn" + std::to_string(static_cast<int>(tool)) + suffix;
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step2_Doctor::names() {
    std::vector<kit::Need> rows = ChoicePanel::names(kToolPanel);
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    // The icon's button, which a tap is compared with, once the icon drops.
    rows.push_back({.clip = kSymbol,
                    .child = "gotoClinic.btnClinic.Icon",
                    .anyChild = true,
                    .sentTo = {kIconDrops}});
    kit::add(rows, FeverReading::names(kSymbol));
    // Each tool's poses, which it shows by its number.
    for (int tool = 1; tool <= static_cast<int>(std::size(kChains)); ++tool) {
        // The waiting poses and the thermometer's treatment have no role, so the rows from
        // vinkaRoles() don't cover them.
        rows.push_back({poseOf(tool, "_Normal_Doctor"), "", {2}});
        rows.push_back({std::string(chainOf(tool).treatment), "", {2}});
    }
    kit::add(rows, kit::childrenOf(kSymbol, {{"dolly", {kWell}},
                                             {"dollyHit", {}, 1, true},
                                             {"gotoClinic", {kIconDrops, kIconLanded}},
                                             {"hand", {kAtDoll, kAtIcon, kNoHint}},
                                             {"meter", {}, 1, true},
                                             kit::CharacterHolder::asked()}));
    return rows;
}

Step2_Doctor::Step2_Doctor(DoctorDressup& root)
    : Screen(root, kSymbol),
      doctor_(root),
      vinkaWaitArr_{{kKnock}, {kTalking, SOUND_HURRY_UP}, {kTalking, SOUND_LETS_VISIT_CLINIC}} {
    vinkaWaitArr_.startWith({{kKnock}, {kTalking, SOUND_HURRY_UP}});
    vinka_.afterSwap = [&root](Clip& figure) { root.dress(figure); };
    vinka_.define(vinkaRoles(), *this);
    // Shown only now, so that the first figure is dressed and has its roles too.
    vinka_.show(kNormal);
    clip("gotoClinic").at(kIconLanded, [this] { clip("hand").gotoAndStop(kAtIcon); });
    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

// The last column tells what follows each clip. The looping clips can share passCnt_ because the
// holder shows one figure at a time.
kit::Roles<Step2_Doctor> Step2_Doctor::vinkaRoles() {
    using Self = Step2_Doctor;
    const kit::Next rest = kit::next(kNormal);
    // The operation goes on in a second clip, and the doll is hidden only as that one starts.
    const auto operate = [](Self& self) {
        self.dolly_.visible = false;
        self.vinka_.show("VinkaDoctorGiveInjectionMask_Doctor");
    };
    const auto readThermometer = [](Self& self) {
        self.stopSound(SOUND_VINKA_LAUGH);
        self.vinka_.show("VinkaDoctorSayNoFever_Doctor");
    };
    const auto afterClap = [](Self& self) {
        self.stopSound(SOUND_VINKA_CLAP);
        self.playSound(SOUND_DOLLY_IS_WELL);
        self.vinka_.show("VinkaDoctorDollyIsWellNow_Doctor");
    };
    return {
        {"VinkaDoctorbtn1_Doctor", {}, passes(11, 3, &Self::passCnt_), &Self::showHint},
        {"VinkaDoctorbtn2_Doctor", {}, passes(10, 3, &Self::passCnt_), &Self::showHint},
        {"VinkaDoctorbtn3_Doctor", {}, passes(11, 6, &Self::passCnt_), &Self::showHint},
        {"VinkaDoctorbtn4_Doctor", {}, passes(11, 3, &Self::passCnt_), &Self::showHint},
        {"VinkaDoctorbtn5_Doctor", {}, 40, &Self::showHint},
        {"VinkaDoctorbtn6_Doctor", {}, 13, &Self::showHint},

        {"VinkaDoctorGiveInjection_Doctor", {{4, SOUND_INJECTION}}, 16, &Self::dollyIsWell},
        {"VinkaDoctorCheckHeartBeat_Doctor",
         {{4, SOUND_HEARTBEAT}, {13, SOUND_HEARTBEAT}},
         19,
         &Self::dollyIsWell},
        {"VinkaDoctorbtn3_WritingPad", {}, passes(9, 6, &Self::passCnt_), &Self::dollyIsWell},
        {"VinkaDoctorFeedMedicine_Doctor", {}, 24, &Self::dollyIsWell},
        {"VinkaDoctorTimetoOperate_Doctor", {}, 17, operate},
        {"VinkaDoctorGiveInjectionMask_Doctor", {{4, SOUND_INJECTION}}, 16, &Self::dollyIsWell},
        {"VinkaDoctorRemoveThermometer_Doctor", {}, 9, readThermometer},
        {"VinkaDoctorSayNoFever_Doctor",
         {{28, SOUND_SHE_DOESNT_HAVE_FEVER}},
         65,
         &Self::dollyIsWell},

        {"VinkaDoctorClapScreen3_Doctor", {}, passes(5, 2, &Self::passCnt_), afterClap},
        {"VinkaDoctorDollyIsWellNow_Doctor", {}, 45, kit::next(kLetsVisit)},
        {kLetsVisit, {}, 26, &Self::finalClick},
        {kTalking, {}, 22, rest},
        {kKnock, {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}}, 14, rest},
    };
}

void Step2_Doctor::onEnter() {
    if (start_.tickOnce()) addToolPanel();
    if (idle_.tick()) {
        const Reminder reminder = vinkaWaitArr_.draw(random());
        playSound(reminder.line);
        vinka_.show(reminder.clip);
    }
    // Started by treatDolly() once the meter has slid in. The laugh begun here is stopped by
    // readThermometer, at the end of the clip.
    if (fever_.tick()) {
        playSound(SOUND_VINKA_LAUGH);
        vinka_.show("VinkaDoctorRemoveThermometer_Doctor");
    }
}

void Step2_Doctor::onDown(const kit::PointerEvent& event) {
    // The doll answers only while the hand points at her, so taps before the hint or during a
    // treatment do nothing.
    if (event.is("dollyHit") && clip("hand").currentLabel() == kAtDoll) return treatDolly();
    if (event.is("Icon")) {
        clip("gotoClinic").gotoAndStop(1);
        vinka_.show(kNormal);
        doctor_.createStep3();
    }
}

void Step2_Doctor::addToolPanel() {
    // The chosen callback only notes the tool; nothing starts before done. showTool() reads tool_,
    // so a choice has to be made first.
    toolPanel_ = add<ChoicePanel>(
        root(), kToolPanel,
        ChoicePanel::Setup{.needsChoice = true,
                           .chosen = [this](int option) { tool_ = static_cast<Tool>(option); },
                           .done = [this] { showTool(); }});
}

void Step2_Doctor::showTool() {
    toolPanel_.remove();
    if (chainOf(tool_).takesDoll == TakesDoll::atPose) dolly_.visible = false;
    vinka_.show(poseOf(tool_, "_Doctor"));
    playSound(chainOf(tool_).poseSound);
}

void Step2_Doctor::showHint() {
    if (chainOf(tool_).takesDoll == TakesDoll::atHint) dolly_.visible = false;
    clip("hand").gotoAndStop(kAtDoll);
    stopSound(SOUND_WRITING);
    // This pose has no end act and holds until the doll is tapped.
    vinka_.show(poseOf(tool_, "_Normal_Doctor"));
}

void Step2_Doctor::treatDolly() {
    const Chain& chain = chainOf(tool_);
    if (chain.takesDoll == TakesDoll::atTap) dolly_.visible = false;
    clip("hand").gotoAndStop(kNoHint);
    child("dollyHit").x = -1000;
    vinka_.show(chain.treatment);
    playSound(chain.treatmentSound);
    // The thermometer's clip has no end act either, so the wait that starts when the meter arrives
    // carries the chain on.
    if (tool_ == Tool::thermometer) slideMeter(106, [this] { fever_.start(); });
}

// All six treatments end here, and the doll, whichever step hid her, is shown again under her
// label for well.
void Step2_Doctor::dollyIsWell() {
    dolly_.visible = true;
    dolly_.gotoAndStop(kWell);
    // The prescription skips the clap and the good news, and goes straight to the clinic line.
    if (tool_ == Tool::writingPad) {
        playSound(SOUND_LETS_VISIT_CLINIC);
        return vinka_.show(kLetsVisit);
    }
    if (tool_ == Tool::thermometer) slideMeter(-325);
    playSound(SOUND_VINKA_CLAP);
    vinka_.show("VinkaDoctorClapScreen3_Doctor");
}

// Runs when the kLetsVisit clip ends, not on a tap. The icon plays from frame 2 to frame 10, where
// the act set in the constructor moves the hand to it.
void Step2_Doctor::finalClick() {
    clip("gotoClinic").gotoAndPlay(kIconDrops);
    idle_.on = true;
    playSound(SOUND_ICON_DROP);
    vinka_.show(kNormal);
}

// x is a place, not a distance: 106 after the tap, -325 once the doll is well. The action runs
// when the meter has arrived.
void Step2_Doctor::slideMeter(float x, kit::Action done) {
    child("meter").tween({.x = x}, 1, kit::Ease::elasticOut).then(std::move(done));
}

}  // namespace doctor
