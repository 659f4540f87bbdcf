/*
 * Lets the child pick up a glass or a mask for Vinka, or send her to the phone or the writing pad.
 * These methods start a clip and change the props at once. tidyUp, run on each frame, puts props
 * back once currentVinka_, the carrier and the patient's pose show that they are out of use.
 */
#include "professions/doctor/clinic/clinic.h"

namespace doctor {
namespace {

// Each is cut as soon as its clip has gone.
constexpr std::pair<kit::SoundId, std::string_view> kSoundsOfClips[] = {
    {SOUND_DR_VINKA, "VinkaDoctorTalkToPhone_Doctor"},
    {SOUND_VINKA_CLAP, "VinkaDoctorClap_Doctor"},
    {SOUND_FOLLOWTHIS, "VinkaDoctorWriting_Doctor"},
    {SOUND_LETSOPERATE, "VinkaDoctorWearMaskScreen4_Doctor"},
};

}  // namespace

void Step3_Doctor::pickUpProp(const std::string& prop) {
    hint(Hint::none);
    if (carrier_.carried() || place_ != Place::desk) return;
    deskWait_.restart();
    patientWait_.restart();
    // The carried copy takes its place, such as DwaterGlass for waterGlass. tidyUp keeps this one
    // hidden during the carry and then while her clip uses it.
    child(prop).visible = false;
    patient_.show("normal");
    carrier_.lift(child("D" + prop));
    hint(Hint::giveToVinka);
}

void Step3_Doctor::giveVinka(std::string_view clip) {
    hint(Hint::none);
    deskWish_.dismiss();
    deskWait_.restart();
    carrier_.putDown();
    vinka_.show(clip);
}

void Step3_Doctor::useDesk(const std::string& prop) {
    hint(Hint::none);
    if (carrier_.carried() || place_ != Place::desk) return;
    deskWait_.restart();
    stopSound(SOUND_PHONE);
    deskWish_.dismiss();
    clip("phone").gotoAndStop(prop == "phone" ? Phone::talking : Phone::rest);
    if (prop == "phone") return vinka_.show("VinkaDoctorPickoPhone_Doctor");

    // Shown first, because onSwap runs before a swap and would bare the table, show the pad and
    // stop the writing sound again.
    vinka_.show("VinkaDoctorWriting_Doctor");
    clip("table").gotoAndStop(Desk::writing);
    child("writingPad").visible = false;
    playSound(SOUND_WRITING);
}

// Anything may cut Vinka's clip short, so each frame puts back what she no longer uses.
void Step3_Doctor::tidyUp() {
    const auto doing = [this](auto... clips) { return ((currentVinka_ == clips) || ...); };
    for (const auto& [sound, symbol] : kSoundsOfClips) {
        if (!doing(symbol)) stopSound(sound);
    }

    Clip& phone = clip("phone");
    // A ringing phone is left alone, as wishAtDesk sets it ringing before she has answered.
    if (!doing("VinkaDoctorPickoPhone_Doctor", "VinkaDoctorTalkToPhone_Doctor") &&
        phone.currentLabel() != Phone::ringing)
        phone.gotoAndStop(Phone::rest);
    child("vinkaMask").visible =
        !carrier_.carries("DvinkaMask") &&
        !doing("VinkaDoctorWearMaskScreen4_Doctor", "VinkaDoctorAdjustMaskScreen4_Doctor",
               "VinkaDoctorMaskNormal_Doctor");
    child("waterGlass").visible =
        !carrier_.carries("DwaterGlass") && !doing("VinkaDoctorDrinkWater_Doctor");

    if (!patient_.shows("thermometer")) child("meter").x = -295.15f;
    Node& injection = child("tools.injection");
    // With neither branch taken, as while a tool is carried, the injection on the tray stays as it
    // was last set.
    if (patient_.shows("injection")) {
        injection.visible = false;
    } else if (place_ == Place::patient && !carrier_.carried() &&
               !doing("VinkaDoctorGiveInjectionToPet_Doctor", "VinkaDoctorPetIsWellNow_Doctor")) {
        injection.visible = true;
    }
}

}  // namespace doctor
