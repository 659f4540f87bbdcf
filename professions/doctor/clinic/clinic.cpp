/*
 * Runs the clinic's frame tick and its presses, and hands the work on to the methods for Vinka,
 * the desk and the tools. Each frame tidies the props first, then sees to the hints, the patient
 * and the wishes of the place where Vinka is. A press goes first to whatever is being carried, and
 * reaches the things on the screen if it put nothing down. place_, carrier_ and listening_ decide
 * what a press or a tick may do, and endGame_ stops both for good once Next has been pressed.
 */
#include "professions/doctor/clinic/clinic.h"

#include "professions/doctor/choice_panel.h"

namespace doctor {
namespace {

// Counts presses on the pet after the stethoscope has landed. A beat heard as it lands is not
// counted, so four further taps are needed.
constexpr int kListeningTaps = 4;
constexpr ChoicePanel::Cards kPatientPanel{"Patient_Panel", "pet", "btnClinic"};
constexpr char kDeskBubble[] = "bubbleV";
constexpr char kPatientBubble[] = "bubbleM";
constexpr char kGotoPatient[] = "gotoPatient";  // with the patient's name once she may go

// What she wishes for at her desk: these first, then the later ones too.
const std::vector<std::string> kDeskWishes = {"vinkaMask", "phone", "waterGlass", "writingPad",
                                              kGotoPatient};
const std::vector<std::string> kLaterDeskWishes = {"stetescope", "temp", "injection", "medicine"};
const std::vector<std::string> kPatientWishes = {"medicine", "injection", "stetoscope",
                                                 "thermometer", "gotoTable"};

// Every wish that the desk's bubble may show.
std::vector<std::string> allDeskWishes() {
    std::vector<std::string> wishes = kDeskWishes;
    wishes.insert(wishes.end(), kLaterDeskWishes.begin(), kLaterDeskWishes.end());
    // A wish to go is shown with the pet's name joined on, such as gotoPatientpet3, so each of the
    // pets needs its own entry beside the plain gotoPatient.
    for (const std::string& pet : Patient::pets()) wishes.push_back(kGotoPatient + pet);
    return wishes;
}

kit::CameraButton::Setup cameraButton() {
    return {.appearSound = SOUND_CAMERA_APPEAR, .awayFrames = 200};
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step3_Doctor::names() {
    std::vector<kit::Need> rows = ChoicePanel::names(kPatientPanel);
    kit::add(rows, Patient::names(kSymbol));
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    kit::add(rows, treatmentNames());
    kit::add(rows, FeverReading::names(kSymbol));
    kit::add(rows, WishBubble::names(kSymbol, kDeskBubble, allDeskWishes()));
    kit::add(rows, WishBubble::names(kSymbol, kPatientBubble, kPatientWishes));
    kit::add(rows, kit::cameraNames(kSymbol, cameraButton()));
    std::vector<engine::Frame> hints;
    // The values of Hint are frame numbers, so a new one that is to be shown must be added here
    // too.
    for (const Hint shown : {Hint::heart, Hint::pet, Hint::giveToVinka, Hint::desk, Hint::liftVinka,
                             Hint::treatPet, Hint::besidePatient})
        hints.push_back(static_cast<int>(shown));
    kit::add(rows,
             kit::childrenOf(
                 kSymbol, {{"DvinkaMask", {}, 1, true},
                           {"DwaterGlass", {}, 1, true},
                           {"btnNext", {}, 1, true},
                           {"hand", hints},
                           {"heartBeat", {kBeat}},
                           {"meter", {}, 1, true},
                           {"pet", {}},
                           {"phone", {Phone::rest, Phone::ringing, Phone::talking, Phone::hungUp}},
                           {"pose", {}, 1, true},
                           {"table", {Desk::bare, Desk::writing}},
                           {"table2", {}, 1, true},
                           {"vinka1Hit", {}, 1, true},
                           {"vinka2Hit", {}, 1, true},
                           {"vinkaDoctorDragMc", {}, 1, true},
                           {"vinkaMC", {}, 1, true},
                           {"vinkaMask", {}, 1, true},
                           {"waterGlass", {}, 1, true},
                           {"writingPad", {}, 1, true}}));
    return rows;
}

Step3_Doctor::Step3_Doctor(DoctorDressup& root)
    : Screen(root, kSymbol),
      doctor_(root),
      deskWish_(clip(kDeskBubble), 60, kDeskWishes, kLaterDeskWishes),
      patientWish_(clip(kPatientBubble), 100, kPatientWishes),
      camera_(root, *this, {.hidden = {"btnCamera", "btnNext"}, .sound = SOUND_CAMERA_EFFECT}),
      cameraButton_(*this, cameraButton()) {
    // The swap hooks must be in place before placeVinka shows her first clip, as they dress it and
    // record its symbol in currentVinka_.
    defineClips();
    // The copy of her that is dragged does not go through the holder's swaps, so it is dressed
    // here, once.
    root.dress(child("vinkaDoctorDragMc"));
    placeVinka(Place::desk);

    patient_.onTreated([this](const std::string& tool) { afterTreatment(tool); });
    patient_.whimper();
    kit::direct(*this, heartRoles(), *this);

    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) {
        if (!event.within("patientPanel")) onDown(event);
    });
}

void Step3_Doctor::onEnter() {
    if (endGame_) return;
    tidyUp();
    guideHand();
    cameraButton_.tick();
    fever_.tick();
    if (place_ == Place::desk) {
        if (const auto wish = deskWish_.tick()) wishAtDesk(*wish);
        if (deskWait_.tick()) callVinka1WaitExp();
    }
    patient_.tick();
    // The tap that reaches the limit still gives its beat, and the listening ends on a later frame
    // tick.
    if (listeningTaps_ >= kListeningTaps) endListening();
    if (place_ == Place::patient) {
        if (const auto wish = patientWish_.tick()) patientWish_.show(*wish);
        if (patientWait_.tick()) callVinka2WaitExp();
    }
}

void Step3_Doctor::guideHand() {
    if (!carrier_.carried()) {
        if (handWait_.tick()) hint(Hint::pet);
        return;
    }
    // Restarted on each frame of a carry, so the wait for the pet hint counts from the moment the
    // hands are empty.
    handWait_.restart();
    if (carrier_.carries("Dmedicine") || carrier_.carries("Dinjection") ||
        carrier_.carries("Dthermometer"))
        hint(Hint::treatPet);
    if (place_ == Place::toPatient) hint(Hint::besidePatient);
    if (place_ == Place::toDesk) hint(Hint::desk);
}

void Step3_Doctor::wishAtDesk(const std::string& wish) {
    clip("phone").gotoAndStop(wish == "phone" ? Phone::ringing : Phone::rest);
    if (wish == "phone") playSound(SOUND_PHONE);
    // She can't be lifted while something else is carried. The bubble then gets plain gotoPatient,
    // and with free hands a name such as gotoPatientpet1.
    const bool canGo = wish == kGotoPatient && !carrier_.carried();
    if (canGo) hint(Hint::liftVinka);
    deskWish_.show(canGo ? wish + patient_.name() : wish);
}

void Step3_Doctor::onDown(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    // A press that puts something down lands on that thing, not on what lies under it.
    if (endGame_ || putDown()) return;
    if (event.is("btnCamera")) return takePicture();
    if (event.is("writingPad") || event.is("phone")) return useDesk(name);
    if (event.is("waterGlass") || event.is("vinkaMask")) return pickUpProp(name);
    if (event.is("medicine") || event.is("injection") || event.is("stetoscope") ||
        event.is("thermometer"))
        return pickUpTool(name);

    if (carrier_.carried()) return;
    if (event.is("btnNext")) return finish();
    if (event.is("vinkaMC")) return tapVinka();
    // While she listens, a press on the pet is a tap. Otherwise the panel opens only from the
    // normal pose, so a pet shown in the pose of a treatment can't be exchanged.
    if (event.is("petHit") && listening_) return listen();
    if (event.is("petHit") && patient_.shows("normal")) callPatient();
}

void Step3_Doctor::callPatient() {
    shell().gameState = shell::GameState::play;
    patientPanel_ =
        add<ChoicePanel>(root(), kPatientPanel,
                         ChoicePanel::Setup{.needsChoice = false,
                                            .chosen = [this](int pet) { patient_.choose(pet); },
                                            .done = [this] { removePatientPanel(); }});
    patientPanel_->name = "patientPanel";
    // Must come before a choice is made: the sound to stop is looked up by the pet's number, which
    // choose changes.
    patient_.waitOutside();
}

void Step3_Doctor::removePatientPanel() {
    if (!patientPanel_) return;
    shell().gameState = shell::GameState::game;
    patientPanel_.remove();
    patient_.whimper();
}

void Step3_Doctor::takePicture() {
    cameraButton_.rest();
    child("btnCamera").takesInput = false;
    camera_.shoot([this] { child("btnCamera").takesInput = true; });
}

void Step3_Doctor::finish() {
    endGame_ = true;
    // tidyUp no longer runs now that endGame_ is set, so props in use are put back by hand.
    for (const char* prop : {"waterGlass", "vinkaMask"}) child(prop).visible = true;
    clip("phone").gotoAndStop(Phone::rest);
    showTray();
    // Comes before the closing laugh and the click, which it would otherwise cut.
    sounds().stopAllSoundEffects();
    vinka_.show(place_ == Place::desk ? "VinkaEndLaugh2_Doctor" : "VinkaEndLaugh3_Doctor");
    playSound(SOUND_CLICK);
    shell().comeToSelection = true;
}

}  // namespace doctor
