#include "professions/doctor/clinic/clinic.h"
#include "professions/doctor/passes.h"

namespace doctor {
namespace {

constexpr const char* kTools[] = {"injection", "medicine", "stetoscope", "thermometer"};
constexpr char kMonitor[] = "HeartMonitor";
constexpr char kHeart[] = "heartBeat.heart";
constexpr char kTray[] = "tools.";        // each tool on it by its name
constexpr char kCarried[] = "D";          // the copy of a tool that is carried
constexpr char kPetHit[] = "pet.petHit";  // where a tool treats the pet
constexpr char kPetHeart[] = "pet.h1";    // where the stethoscope hears a beat
constexpr int kHeartBeats = 2;            // where the monitor's heart swells from
// The pet's poses while a tool is carried to it: the stethoscope, or any other.
constexpr char kListened[] = "stetoscope_1", kWaiting[] = "normal";

}  // namespace

// What the tray, the pet and the monitor are asked as the pet is treated.
std::vector<kit::Need> Step3_Doctor::treatmentNames() {
    std::vector<kit::Need> rows = kit::namesOf(heartRoles(), kit::Where::timeline);
    // The heart beats once the monitor has been sent to its beat.
    rows.push_back({.clip = kSymbol, .child = kHeart, .frames = {kHeartBeats}, .sentTo = {kBeat}});
    // Where a carried tool treats the pet, in the pose that lifting it puts the pet in.
    // The labels are kept for good, as a row that sends a clip holds only the text.
    static const std::vector<std::string> listened = Patient::labels(kListened),
                                          waiting = Patient::labels(kWaiting);
    const auto onPet = [&rows](const char* child, const std::vector<std::string>& labels) {
        for (const std::string& label : labels) {
            rows.push_back(
                {.clip = kSymbol, .child = child, .anyChild = true, .sentTo = {label.c_str()}});
        }
    };
    onPet(kPetHit, listened);
    onPet(kPetHit, waiting);
    onPet(kPetHeart, listened);
    std::vector<kit::Child> children;
    for (const char* tool : kTools) {
        children.push_back({kTray + std::string(tool), {}, 1, true});
        children.push_back({kCarried + std::string(tool), {}, 1, true});
    }
    kit::add(rows, kit::childrenOf(kSymbol, std::move(children)));
    return rows;
}

// The monitor beats at each tap while she listens, and its heart twice.
kit::Roles<Step3_Doctor> Step3_Doctor::heartRoles() {
    using Self = Step3_Doctor;
    return {
        {kMonitor, {{10, &Self::beat}}},
        {"BeatingHeart", {}, passes(7, 2, &Self::beats_).from("playAgain")},
    };
}

void Step3_Doctor::pickUpTool(const std::string& tool) {
    patient_.soothe();
    hint(Hint::none);
    if (carrier_.carried() || listening_) return;
    patientWait_.restart();
    carrier_.lift(child(kCarried + tool));
    child(kTray + tool).visible = false;
    patient_.show(tool == "stetoscope" ? kListened : kWaiting);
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
    } else if (carrier_.isOver(kPetHit)) {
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
    for (const char* tool : kTools) child(kTray + std::string(tool)).visible = tool != toolInUse;
}

void Step3_Doctor::afterTreatment(const std::string& tool) {
    if (endGame_) return;
    stopSound(SOUND_MEDICIN_EAT);
    child(kTray + tool).visible = true;
    callUserAppriciation();
    patient_.show("normal");
}

void Step3_Doctor::startListening() {
    listening_ = true;
    child("Dstetoscope").moveTo(stage().pointer().position());
    clip("heartBeat").gotoAndPlay(kBeat);
    if (carrier_.isOver(kPetHeart)) beat();
}

void Step3_Doctor::listen() {
    child("Dstetoscope").moveTo(stage().pointer().position());
    ++listeningTaps_;
    beat();
}

void Step3_Doctor::beat() {
    beats_ = 0;
    clip(kHeart).gotoAndPlay(kHeartBeats);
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
