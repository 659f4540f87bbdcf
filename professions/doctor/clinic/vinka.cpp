/*
 * Defines which clip of Vinka's follows which, and moves her between the desk and the patient's
 * side. A role says at which frames its cues come, when it ends and what comes next, often sitting
 * or standing again. The holder's two hooks surround a change of clip: onSwap clears the desk
 * first, then the new figure is dressed and its symbol recorded. A trip goes from tapVinka to
 * carryVinka, and ends in placeVinka when she is dropped at the other place.
 */
#include "kit/level_up_panel.h"
#include "professions/doctor/clinic/clinic.h"
#include "professions/doctor/passes.h"

namespace doctor {
namespace {

constexpr char kSitting[] = "VinkaDoctorSittingNormal_Doctor";
constexpr char kStanding[] = "VinkaDoctorNormal_Doctor";
constexpr kit::Point kAtDesk{210, 248};
constexpr kit::Point kBesidePatient{290, 401};

}  // namespace

void Step3_Doctor::defineClips() {
    vinka_.beforeSwap = [this] { onSwap(); };
    vinka_.afterSwap = [this](Clip& figure) {
        doctor_.dress(figure);
        // tidyUp compares this with the clips that use a prop or a sound, so it must be written on
        // each swap.
        currentVinka_ = figure.symbol();
    };
    vinka_.define(vinkaRoles(), *this);
}

kit::Roles<Step3_Doctor> Step3_Doctor::vinkaRoles() {
    using Self = Step3_Doctor;
    const kit::Next sit = kit::next(kSitting);
    const kit::Next stand = kit::next(kStanding);
    const auto hangUp = [](Self& self) {
        // Seen briefly: once currentVinka_ has changed to the sitting clip, tidyUp sends the phone
        // to rest.
        self.clip("phone").gotoAndStop(Phone::hungUp);
        self.vinka_.show(kSitting);
    };
    const auto endLaugh = [](const char* symbol) {
        return kit::RoleOf<Self>{symbol,
                                 {{2, SOUND_VINKA_LAUGH, kit::When::firstPass}},
                                 kit::loop(7, 6, &Self::loopCntrV_).playingOn(),
                                 [](Self& self) {
                                     kit::showLevelUp(self.doctor_, self);
                                     // Goes back to frame 2 so that she laughs on once the panel
                                     // is up. The laugh's sound is bound to the first pass.
                                     self.vinka_.clip()->gotoAndPlay(2);
                                 }};
    };
    // Putting on the mask ends at frame 43, adjusting it at frame 9, and then comes
    // VinkaDoctorMaskNormal_Doctor, which has no role here and so stays until she is tapped or
    // given another clip. VinkaDoctorLookAtPet_Doctor likewise names no clip to follow it.
    return {
        {"VinkaDoctorSittingKnock_Doctor", {}, 14, sit},
        {"VinkaDoctorSittingWaits_Doctor", {}, 36, sit},
        {"VinkaDoctorThankYouScreen3_Doctor", {}, 14, sit},
        {"VinkaDoctorWellDoneScreen3_Doctor", {}, 13, sit},
        {"VinkaDoctorClap_Doctor", {}, passes(5, 3, &Self::clapCnt_), sit},
        {"VinkaDoctorDrinkWater_Doctor", {{4, SOUND_WATER_DRINK}}, 19, sit},
        {"VinkaDoctorWriting_Doctor",
         {{2, SOUND_FOLLOWTHIS, kit::When::firstPass}},
         passes(7, 6, &Self::writeCnt_),
         sit},
        {"VinkaDoctorPickoPhone_Doctor",
         {{5, SOUND_DR_VINKA}},
         5,
         kit::next("VinkaDoctorTalkToPhone_Doctor")},
        {"VinkaDoctorTalkToPhone_Doctor", {}, passes(9, 5, &Self::phnCnt_), hangUp},
        {"VinkaDoctorWearMaskScreen4_Doctor",
         {{4, SOUND_LETSOPERATE}},
         43,
         kit::next("VinkaDoctorAdjustMaskScreen4_Doctor")},
        {"VinkaDoctorAdjustMaskScreen4_Doctor",
         {{9, [](Self& self) { self.hint(Hint::desk); }}},
         9,
         kit::next("VinkaDoctorMaskNormal_Doctor")},
        {"VinkaDoctorMaskDisapperScreen4_Doctor", {}, 5, sit},
        endLaugh("VinkaEndLaugh2_Doctor"),

        {"VinkaDoctorKnock_Doctor", {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}}, 14, stand},
        {"VinkaDoctorHurryUp_Doctor", {}, 20, stand},
        {"VinkaDoctorThankYou_Doctor", {}, 19, stand},
        {"VinkaDoctorWellDone_Doctor", {}, 9, stand},
        {"VinkaDoctorLookAtPet_Doctor", {}, 23},
        {"VinkaDoctorGiveInjectionToPet_Doctor",
         {{7, SOUND_INJECTION}},
         23,
         kit::next("VinkaDoctorPetIsWellNow_Doctor")},
        {"VinkaDoctorPetIsWellNow_Doctor", {{14, SOUND_HE_IS_WELL_NOW}}, 47, stand},
        endLaugh("VinkaEndLaugh3_Doctor"),
    };
}

void Step3_Doctor::onSwap() {
    clip("table").gotoAndStop(Desk::bare);
    child("writingPad").visible = true;
    stopSound(SOUND_WRITING);
    // A clip cut short leaves its count part of the way, so the next talk or writing must start
    // from 0.
    phnCnt_ = writeCnt_ = 0;
}

// She never says "hurry up" at the desk: she only taps her wrist, if she has nothing else to do.
void Step3_Doctor::callVinka1WaitExp() {
    clip("phone").gotoAndStop(Phone::rest);
    // The nudge is drawn even when she is busy. hurryUp then passes without a clip, while a knock
    // cuts in on whatever she is doing.
    if (vinkaWait_.draw(random()) == Nudge::knock) {
        vinka_.show("VinkaDoctorSittingKnock_Doctor");
    } else if (vinka_.shows(kSitting)) {
        vinka_.show("VinkaDoctorSittingWaits_Doctor");
    }
}

void Step3_Doctor::callVinka2WaitExp() {
    if (vinkaWait_.draw(random()) == Nudge::knock) return vinka_.show("VinkaDoctorKnock_Doctor");
    vinka_.show("VinkaDoctorHurryUp_Doctor");
    playSound(SOUND_HURRY_UP);
}

void Step3_Doctor::callUserAppriciation() {
    // On the way to the patient she still counts as being at the desk, and on the way back as
    // beside the patient.
    const bool fromDesk = place_ == Place::desk || place_ == Place::toPatient;
    const Thanks thanks = (fromDesk ? deskThanks_ : patientThanks_).draw(random());
    // In mid-air she only says it: the holder would show a second Vinka.
    if (!carrier_.carries("vinkaDoctorDragMc")) vinka_.show(thanks.clip);
    playSound(thanks.sound);
}

void Step3_Doctor::tapVinka() {
    if (place_ == Place::desk && deskWish_.asksToMove()) return carryVinka(Place::toPatient);
    if (place_ == Place::patient && patientWish_.asksToMove()) return carryVinka(Place::toDesk);
    if (vinka_.shows("VinkaDoctorMaskNormal_Doctor")) {
        vinka_.show("VinkaDoctorMaskDisapperScreen4_Doctor");
        hint(Hint::none);
    }
}

void Step3_Doctor::carryVinka(Place way) {
    const bool toDesk = way == Place::toDesk;
    place_ = way;
    vinka_.clear();
    (toDesk ? patientWish_ : deskWish_).dismiss();
    carrier_.lift(child("vinkaDoctorDragMc"));
    hint(toDesk ? Hint::desk : Hint::besidePatient);
    sounds().stopAllSoundEffects();
}

void Step3_Doctor::placeVinka(Place place) {
    const bool atDesk = place == Place::desk;
    place_ = place;
    carrier_.putDown();
    hint(Hint::none);

    // She is taken out before the table's index is read, as her leaving may shift it. She is then
    // put in at the index of the table that belongs to her new place.
    engine::Owned<Node> holder = child("vinkaMC").detach();
    holder->moveTo(atDesk ? kAtDesk : kBesidePatient);
    add(std::move(holder), child(atDesk ? "table" : "table2").index());
    vinka_.show(atDesk ? kSitting : kStanding);
}

}  // namespace doctor
