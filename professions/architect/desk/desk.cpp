/*
 * Runs the desk scene as a cycle that starts and ends with `kNormal`. A press reaches `onDown`,
 * which plays a scene at once or puts a prop's copy in the player's hand; a later press over
 * `hitMC` drops the copy and starts its scene. The scene's last cue calls `addNormalVinka`, which
 * puts back what the scene hid or switched off. Meanwhile `onEnter` drives the ringing, the hints
 * and her impatience on each frame until `endGame_` is set.
 */
#include "professions/architect/desk/desk.h"

#include "professions/architect/desk/poses.h"

namespace architect {

using namespace desk;

namespace {

constexpr char kPhone[] = "mobile";
constexpr char kCopy[] = "D";  // the copy of a prop that is carried

// Those used where they stand, and those carried to her.
constexpr std::string_view kUsedProps[] = {"coffee", "lappy", "map"};
constexpr std::string_view kCarriedProps[] = {"camera", kPhone, "pen", "eraser", "ruler"};

// The typing clips' trip there and back, and her figure in it.
constexpr char kTrip[] = "trip";
constexpr char kTraveller[] = "trip.baby";

// Both `names` and the constructor call this, so what is asked of the pack and what the button
// uses stay the same.
kit::CameraButton::Setup cameraButton() {
    return {.appearSound = SOUND_CAMERAAPPEAR, .shakePasses = 1};
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> ADStep4::names() {
    std::vector<kit::Need> rows = clipNames();
    kit::add(rows, kit::namesOf({{kNormal, {}}}, kit::Where::holder));
    for (const char* typing : {kLappy, kLappy2})
        kit::add(rows, kit::childrenOf(typing, {{kTrip}, {kTraveller}}));
    kit::add(rows, Hints::names(kSymbol));
    kit::add(rows, kit::cameraNames(kSymbol, cameraButton()));
    std::vector<kit::Child> children{{"btnNext", {}, 1, true},
                                     {"hitMC", {}, 1, true},
                                     {"tableMC", {}, 1, true},
                                     kit::CharacterHolder::asked()};
    for (const std::string_view prop : kUsedProps)
        children.push_back({std::string(prop), {}, 1, true});
    for (const std::string_view prop : kCarriedProps) {
        const std::string name(prop);
        children.push_back(prop == kPhone ? RingingPhone::asked(name)
                                          : kit::Child{name, {}, 1, true});
        children.push_back({kCopy + name, {}, 1, true});
    }
    kit::add(rows, kit::childrenOf(kSymbol, std::move(children)));
    return rows;
}

ADStep4::ADStep4(Vivadara_Plumdash& root)
    : Screen(root, kSymbol),
      architect_(root),
      vinka_(*this),
      carrier_(*this),
      camera_(root, *this, {.hidden = {"btnCamera", "btnNext"}}),
      cameraButton_(*this, cameraButton()),
      phone_(*this, kPhone),
      hints_(*this) {
    // Each new pose starts her patience from nothing, so a chain such as Coffee, 24 frames, then
    // ThankuCoffee, 25, does not add up towards the 300 of `idle_`.
    vinka_.beforeSwap = [this] { idle_.wait.count = 0; };
    // A swap brings in another clip, which has to be given the outfit and tool again.
    vinka_.afterSwap = [&root](Clip& figure) { root.dress(figure); };
    vinka_.define(poseRoles(), *this);
    vinka_.define(walkRoles(), *this);
    kit::direct(*this, drawingRoles(), *this);
    vinka_.show(kNormal);

    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
    child("btnCamera").onClick([this](auto&) { takePicture(); });
    child("btnNext").onClick([this](auto&) { onNext(); });
}

void ADStep4::onEnter() {
    if (endGame_) return;
    // Her patience starts when the transition is over; the other counts are already running.
    if (onStage() && !std::exchange(inView_, true)) vinka_.show(kNormal);
    // The visible check comes first, so the ring wait stands still while the phone is hidden, that
    // is, from its pick-up until `addNormalVinka` shows it again.
    if (child(kPhone).visible && ring_.tick()) phone_.ring();
    if (carrier_.carries("Dmobile")) stopSound(SOUND_MOBILE);
    hints_.tick();
    if (const auto expression = idle_.tick()) vinka_.show(pose(*expression));
    cameraButton_.tick();
}

// The pen and eraser scenes are ruled out by name for the sake of `takePicture`, which works
// during other poses; `onDown` and `onNext` ask for `kNormal` as well.
bool ADStep4::canPick() const {
    return !endGame_ && !carrier_.carried() && !camera_.isFlashing() && !vinka_.shows(kPenScene) &&
           !vinka_.shows(kEraserScene);
}

void ADStep4::onDown(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    // Must come before `canPick`, which is false while something is carried. A press away from
    // `hitMC` therefore falls through to the next line and leaves the prop in hand.
    if (carrier_.carried() && carrier_.isOver("hitMC")) return drop();
    if (!canPick() || !vinka_.shows(kNormal)) return;

    if (event.is("hitMC")) return stepBack();
    if (event.is("coffee") || event.is("lappy") || event.is("map")) return use(name);
    if (event.is("camera") || event.is("mobile")) return pickUp(name);
    if (event.is("pen") || event.is("eraser") || event.is("ruler")) {
        ring_.restart();
        pickUp(name);
    }
}

void ADStep4::use(std::string_view prop) {
    ring_.restart();
    hints_.dismiss();
    // An even draw: 1 starts the typing at once, while 2 plays LetMeCheck first, whose end calls
    // `type` with `kLappy2`. The laptop stays in sight until `type` hides it.
    if (prop == "lappy")
        return randomRange(1, 2) == 1 ? type(kLappy) : vinka_.show(pose("LetMeCheck"));
    child(prop).visible = false;
    vinka_.show(pose(prop == "coffee" ? "Coffee" : "Map"));
}

// The typing clips bring their own table and laptop, and a trip there and back that spans both
// passes.
void ADStep4::type(std::string_view clip) {
    // The `typed` step at the end of both typing clips shows these two again; a typing clip that
    // ended without it would leave the desk bare until `addNormalVinka`, which does not restore
    // the table.
    child("lappy").visible = child("tableMC").visible = false;
    vinka_.show(clip);
    for (const char* part : {kTrip, kTraveller}) vinka_.clip()->clip(part).gotoAndPlay(1);
}

void ADStep4::pickUp(std::string_view prop) {
    child(prop).visible = false;
    // The prop's name with `kCopy` before it gives the copy, so "pen" lifts "Dpen", the name that
    // `drop` looks for.
    carrier_.lift(child(kCopy + std::string(prop)));
}

void ADStep4::drop() {
    if (carrier_.carries("Dmobile")) vinka_.show(pose(randomRange(1, 2) == 1 ? "Dial" : "Talking"));
    if (carrier_.carries("Dcamera")) vinka_.show(kCameraScene);
    if (carrier_.carries("Dpen")) vinka_.show(kPenScene);
    if (carrier_.carries("Deraser")) vinka_.show(kEraserScene);
    if (carrier_.carries("Druler")) vinka_.show(kRulerScene);
    // Comes after the tests above, since they ask the carrier what it holds.
    carrier_.putDown();
    // Impatience would otherwise cut into a scene that stands still at the drawing;
    // `addNormalVinka` switches it on again.
    idle_.wait.on = false;
    hints_.dismiss();
}

void ADStep4::stepBack() {
    hints_.dismiss();
    child("btnNext").takesInput = false;
    vinka_.show(kMeterScene);
}

// Safe to run after any scene because it shows every prop, whether or not that scene hid it. The
// order of the scenes therefore doesn't matter.
void ADStep4::addNormalVinka() {
    idle_.wait.on = true;
    vinka_.show(kNormal);
    for (const std::string_view prop : kUsedProps) child(prop).visible = true;
    for (const std::string_view prop : kCarriedProps) child(prop).visible = true;
    child("btnNext").takesInput = true;
    ring_.restart();
    phone_.hush();
}

void ADStep4::takePicture() {
    if (!canPick()) return;
    cameraButton_.rest();
    camera_.shoot();
}

void ADStep4::onNext() {
    if (!canPick() || !vinka_.shows(kNormal)) return;
    // From here `canPick` refuses every press and `onEnter` does nothing, so no hint or idle pose
    // can replace the closing laugh.
    endGame_ = true;
    child("btnNext").takesInput = false;
    shell().comeToSelection = true;
    vinka_.show(kEndLaugh);
    playSound(SOUND_CLICK);
}

}  // namespace architect
