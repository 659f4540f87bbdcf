#include "professions/doctor/clinic/clinic.h"

namespace doctor {
namespace {

constexpr const char* kTools[] = {"injection", "medicine", "stetoscope", "thermometer"};

}  // namespace

void Step3_Doctor::pickUpTool(const std::string& tool) {
    patient_.soothe();
    hint(Hint::none);
    if (carrier_.carried() || listening_) return;
    patientWait_.restart();
    carrier_.lift(child("D" + tool));
    child("tools." + tool).visible = false;
    patient_.show(tool == "stetoscope" ? "stetoscope_1" : "normal");
    hint(tool == "stetoscope" ? Hint::heart : Hint::treatPet);
}

bool Step3_Doctor::putDown() {
    if (!carrier_.carried()) return false;
    const bool onVinka = carrier_.isOver("vinkaMC");
    if (place_ == Place::toPatient) {
        if (carrier_.isOver("vinka1Hit")) placeVinka(Place::patient);
    } else if (place_ == Place::toDesk) {
        if (carrier_.isOver("vinka2Hit")) placeVinka(Place::desk);
    } else if (carrier_.carries("DwaterGlass")) {
        if (onVinka) giveVinka("VinkaDoctorDrinkWater_Doctor");
    } else if (carrier_.carries("DvinkaMask")) {
        if (onVinka) giveVinka("VinkaDoctorWearMaskScreen4_Doctor");
    } else if (carrier_.isOver("pet.petHit")) {
        treatPet(carrier_.carried()->name.substr(1));
    } else if (carrier_.carries("Dinjection") && onVinka && place_ == Place::patient) {
        endCarry("injection");
        vinka_.show("VinkaDoctorGiveInjectionToPet_Doctor");
    }
    return !carrier_.carried();
}

void Step3_Doctor::treatPet(const std::string& tool) {
    // The pet gets a spoonful, and the bottle goes straight back.
    endCarry(tool == "medicine" ? "" : tool);
    tool == "stetoscope" ? startListening() : patient_.show(tool);
    if (tool == "thermometer") {
        fever_.start();
        child("meter").x = 107;
    }
    if (place_ == Place::patient) vinka_.show("VinkaDoctorLookAtPet_Doctor");
}

void Step3_Doctor::endCarry(std::string_view toolInUse) {
    carrier_.putDown();
    patientWish_.dismiss();
    showTray(toolInUse);
    hint(Hint::none);
}

void Step3_Doctor::showTray(std::string_view toolInUse) {
    for (const char* tool : kTools) child("tools").child(tool).visible = tool != toolInUse;
}

void Step3_Doctor::afterTreatment(const std::string& tool) {
    if (endGame_) return;
    stopSound(SOUND_MEDICIN_EAT);
    child("tools." + tool).visible = true;
    callUserAppriciation();
    patient_.show("normal");
}

void Step3_Doctor::startListening() {
    listening_ = true;
    child("Dstetoscope").moveTo(stage().pointer().position());
    clip("heartBeat").gotoAndPlay("beat");
    if (carrier_.isOver("pet.h1")) beat();
}

void Step3_Doctor::listen() {
    child("Dstetoscope").moveTo(stage().pointer().position());
    ++listeningTaps_;
    beat();
}

void Step3_Doctor::beat() {
    beats_ = 0;
    clip("heartBeat.heart").gotoAndPlay(2);
    playSound(SOUND_HEARTBEAT);
}

void Step3_Doctor::endListening() {
    listening_ = false;
    listeningTaps_ = 0;
    clip("heartBeat").gotoAndStop(1);
    stopSound(SOUND_HEARTBEAT);
    child("Dstetoscope").x = -1000;
    afterTreatment("stetoscope");
}

}  // namespace doctor
