/*
 * Ties the farm together: Vinka's poses, the plot, the animals, the camera, the information panel
 * and the idle hints. Presses enter at onDown, which settles a carried load first and then offers
 * the press to the buttons, the plot and the animals; onEnter does the work of each frame. Vinka's
 * poses carry play onwards, as their endings call the plot or bring up another pose, and every
 * swap passes through the two hooks set in the constructor. Once finish sets endGame_, presses and
 * frame work stop and the closing laugh runs on alone.
 */
#include "professions/farmer/farm/step3.h"

#include "kit/level_up_panel.h"
#include "professions/farmer/sounds.h"

namespace farmer {

namespace {

// The hint that asks for the scarecrow.
constexpr char kScarecrowHint[] = "fr_scareMC";

// The bubble's hints: the tools, the apple, the carrots and the scarecrow.
constexpr int kHints = 8;

// Both names() and the constructor take their setup from here, so what is asked for matches what
// is built.
kit::CameraButton::Setup cameraButton() {
    return {.shakeSound = SOUND_SHAKING_FARMER, .appearSound = SOUND_CAMERA_APPEAR};
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step3_Farmer::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::childrenOf(kSymbol, {{"Dtree", {}, 1, true},
                                             {"appleHit", {}, 1, true},
                                             {"btnInfo", {}, 1, true},
                                             {"btnNext", {}, 1, true},
                                             {"bubbleV", {2}},
                                             {"hand", {}},
                                             {"tree", {}, 1, true},
                                             kit::CharacterHolder::asked()}));
    kit::add(rows, kit::cameraNames(kSymbol, cameraButton()));
    std::vector<engine::Frame> hints{kScarecrowHint};
    // The numbered hints are asked for along with the scarecrow's, which is reached by its label.
    for (const int hint : hintFrames()) hints.push_back(hint);
    kit::add(rows, kit::hintNames(kSymbol, kHint, hints));
    kit::add(rows, Plot::names());
    kit::add(rows, Animals::names());
    kit::add(rows, kit::askedBy<InfoScreen_Farmer>());
    // Asked for here because this class, not the panel, listens to the close button.
    kit::add(rows, kit::childrenOf(InfoScreen_Farmer::kSymbol, {{"btnClose", {}, 1, true}}));
    return rows;
}

std::vector<int> Step3_Farmer::hintFrames() {
    std::vector<int> frames;
    for (int hint = 1; hint <= kHints; ++hint) frames.push_back(hint);
    return frames;
}

Step3_Farmer::Step3_Farmer(FarmerDressup& root)
    : Screen(root, kSymbol),
      vinka(*this),
      farmer_(root),
      camera_(root, *this, {.hidden = {"btnCamera", "btnNext"}}),
      cameraButton_(*this, cameraButton()),
      plot_(*this),
      animals_(*this) {
    vinka.define(vinkaRoles(), *this);
    vinka.beforeSwap = [this] { beforeSwap(); };
    // Runs for the first pose too, so plot_ has to exist before the show below; as a member it is
    // built before this body starts.
    vinka.afterSwap = [this](Clip& figure) {
        farmer_.outfit.dress(figure);
        plot_.visibleAllItems();
    };
    vinka.show(pose::welcome);
    animals_.randomCrow();

    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
}

kit::Roles<Step3_Farmer> Step3_Farmer::vinkaRoles() {
    using Self = Step3_Farmer;
    // All poses count in the one passes_, which works because beforeSwap sets it to zero between
    // them.
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Self::passes_);
    };
    const auto trips = [passes](int frame, int count) { return passes(frame, count).runningOn(); };
    const kit::Next back = kit::next(pose::normal);
    // Leaving the water pose also lets visibleAllItems show the can again, since that pose is what
    // marks it as at work.
    const auto watered = [](Self& self) {
        self.plot_.showGrow();
        self.vinka.show(pose::clap);
    };
    const auto askForScarecrow = [](Self& self) {
        self.vinka.show(pose::normal);
        self.showHint(kScarecrowHint);
    };
    // Sends the closing laugh back to frame 2 without end. The test is for exactly 4, so the
    // level-up panel opens on the fourth pass and not on later ones.
    const auto laughOn = [](Self& self) {
        if (++self.passes_ == 4) kit::showLevelUp(self.farmer_, self);
        self.vinka.clip()->gotoAndPlay(2);
    };
    // Frame 2 is met on every pass, but the count is 0 only on the first, so the laugh is started
    // once.
    const auto startLaugh = [](Self& self) {
        if (self.passes_ == 0) self.playSound(SOUND_LAUGH);
    };
    // clang-format off
    return {
        {pose::welcome,          {{3, SOUND_LETSGROW}},                              57,                             back},
        {pose::lookBack,         {},                                                 trips(7, 2),                    back},
        {pose::water,            {{5, SOUND_WATERING}},                              passes(21, 3).from("continue"), watered},
        {pose::clap,             {{2, SOUND_VINKA_CLAP}},                            passes(7, 3),                   back},
        {pose::laugh,            {{2, SOUND_LAUGH}},                                 trips(14, 2),                   back},
        {pose::shock,            {},                                                 trips(14, 3),                   back},
        {pose::lookAtFruit,      {},                                                 trips(7, 2),                    back},
        {pose::eatApple,         {{7, SOUND_APPLE_EATING}},                          passes(33, 2),                  kit::next(pose::yummy)},
        {pose::yummy,            {{3, SOUND_VINKA_YUMMY}},                           14,                             back},
        {pose::no,               {{4, SOUND_NO_FARMER}},                             20,                             back},
        {pose::lookAtCrow,       {},                                                 passes(8, 2),                   askForScarecrow},
        {pose::scared,           {{9, SOUND_VINKA_SURPRISED, kit::When::firstPass}}, trips(9, 3),                    back},
        {pose::laughAtScarecrow, {},                                                 7,                              kit::next(pose::laugh)},
        {pose::lookAtButterfly,  {{2, SOUND_LAUGH}},                                 passes(10, kit::kForever).from(3)},
        {pose::endLaugh,         {{2, startLaugh}},                                  8,                              laughOn},
    };
    // clang-format on
}

void Step3_Farmer::beforeSwap() {
    // These belong to the outgoing pose, which may be cut short before its sound is over.
    for (const kit::SoundId sound :
         {SOUND_WATERING, SOUND_APPLE_EATING, SOUND_VINKA_CLAP, SOUND_LAUGH})
        stopSound(sound);
    passes_ = 0;
}

kit::Action Step3_Farmer::unlessEnded(kit::Action action) {
    // The flag is read when the action runs, not when it is wrapped, so cues set up at the start
    // still fall silent after the end. The action is held by copy and needs nothing from the
    // caller later.
    return [this, action] {
        if (!endGame_) action();
    };
}

kit::Action Step3_Farmer::unlessEnded(kit::SoundId sound) {
    return unlessEnded([this, sound] { playSound(sound); });
}

void Step3_Farmer::onEnter() {
    if (endGame_) return;
    if (!vinka.shows(pose::laugh)) stopSound(SOUND_LAUGH);
    plot_.holdTools();
    cameraButton_.tick();
    // While the panel is open the idle wait does not tick, so no hint or animal turns up behind
    // it.
    if (infoScreen_) {
        // Not at every frame: a swap would cut the sound of the watering demonstration.
        if (!vinka.shows(pose::normal)) vinka.show(pose::normal);
    } else if (waiting.tick()) {
        hintOrCrowOrRabbit();
    }
    // The idle wait is switched on when the settling time has run out.
    if (settling_.tickOnce()) waiting.on = true;
}

void Step3_Farmer::hintOrCrowOrRabbit() {
    // One draw decides the whole turn. While something is carried, a rabbit or butterfly turn
    // passes with nothing shown, but hints and crows still come.
    const Act act = acts_.draw(random());
    if (act == Act::hint) showHint(hints_.draw(random()));
    if (act == Act::crow) animals_.randomCrow();
    if (carrier.carried()) return;
    if (act == Act::rabbit) animals_.rabbitDigs();
    if (act == Act::butterfly) animals_.butterflyComes();
}

// Takes a frame number or a label, so drawn hints and hints asked for by name share this path.
void Step3_Farmer::showHint(const engine::Frame& hint) {
    clip(kHint).gotoAndStop(hint);
    clip("bubbleV").gotoAndPlay(2);
}

// Shared by tools and the apple, so the hand and the hint are reset together with the load.
void Step3_Farmer::putDown() {
    carrier.putDown();
    clip("hand").gotoAndStop(1);
    hideHint();
}

void Step3_Farmer::onDown(const kit::PointerEvent& event) {
    if (endGame_) return;
    plot_.visibleAllItems();
    // The apple is tested apart from the tools, because over the plot it must not reach useTool,
    // which expects a tool's name.
    if (carrier.carries("Dtree")) {
        if (carrier.isOver("appleHit")) eatApple();
    } else if (carrier.carried() && carrier.isOver("hit1")) {
        plot_.useTool();
    }
    // A load that was not set down blocks everything below. If it was set down just now, the same
    // press goes on to the checks that follow.
    if (carrier.carried()) return;

    if (event.is("tree")) return takeApple();
    if (event.is("btnInfo")) return addInfoScreen();
    if (event.is("btnCamera")) return takePicture();
    if (event.is("btnNext")) return finish();
    // Both get the press; takeTool ignores any name that is not a tool's.
    plot_.takeTool(event);
    animals_.onPress(event);
}

void Step3_Farmer::takeApple() {
    // The target is moved into place while the apple is carried; eatApple moves it out to -1000
    // again.
    child("appleHit").y = 305;
    carrier.lift(child("Dtree"));
    vinka.show(pose::lookAtFruit);
}

void Step3_Farmer::eatApple() {
    child("appleHit").y = -1000;
    vinka.show(pose::eatApple);
    putDown();
}

void Step3_Farmer::addInfoScreen() {
    shell().gameState = shell::GameState::play;
    animals_.sendAway();
    waiting.count = 0;
    vinka.show(pose::normal);
    // Comes after the change of pose and before the click, which it would otherwise cut off.
    sounds().stopAllSoundEffects();
    playSound(SOUND_CLICK);

    // The panel keeps a reference to waterPlantCnt_, so the count lives on here when the panel is
    // removed and opened again.
    infoScreen_ = add<InfoScreen_Farmer>(farmer_, waterPlantCnt_);
    infoScreen_->child("btnClose").onPress([this](auto&) {
        cameraButton_.rest();
        child("btnCamera").tween({.x = -50}, 0.5f, kit::Ease::strongOut);
        playSound(SOUND_CLICK);
        removeInfoScreen();
    });
}

void Step3_Farmer::removeInfoScreen() {
    sounds().stopAllSoundEffects();
    shell().gameState = shell::GameState::game;
    infoScreen_.remove();
}

void Step3_Farmer::takePicture() {
    // A press during the flash is dropped, so one picture ends before the next begins.
    if (camera_.isFlashing()) return;
    cameraButton_.rest();
    camera_.shoot();
}

void Step3_Farmer::finish() {
    // Set first, so that from here on actions wrapped by unlessEnded do nothing and cannot swap
    // the closing laugh for another pose.
    endGame_ = true;
    child("btnNext").takesInput = false;
    // Has to come before the laugh and the click, as it would silence them.
    sounds().stopAllSoundEffects();
    vinka.show(pose::endLaugh);
    playSound(SOUND_CLICK);
    shell().comeToSelection = true;
}

}  // namespace farmer
