/*
 * Drives the beach screen: a reaction to the chosen tool, the first painting, then free play with
 * props, hints and a panel of canvases. Clips end in the story methods that the role tables name,
 * and these, with the frame tick and the pointer handlers, move things on. The flags canPick_,
 * canvasTap_ and endGame_ decide which input counts at a given moment. Changes of Vinka's clip
 * pass through beforeSwap, which deals with the props, cuts her sounds and sets the idle count
 * back.
 */
#include "professions/artist/step3.h"

#include "kit/choice_screen.h"
#include "professions/artist/exit_door.h"
#include "professions/artist/sounds.h"

namespace artist {
namespace {

// By tool. Where there are two, one is drawn.
const std::vector<std::string_view> kToolReactions[] = {
    {"VinkaSmile_Artist", "VinkaThink_Step3_Artist"},
    {"VinkaSmile2_Artist"},
    {"VinkaSmily_Artist"},
    {"VinkaWiggle_Artist", "VinkaSmile3_Artist"},
    {"VinkaDip_Artist"},
    {"VinkaMixColor_Artist"},
};

// Where the bubble's hint is shown, and named; and the hints that it may show.
constexpr char kHint[] = "bubbleV.hint";
// The order matters: kToolHint takes index 2, fr_plattee, as the one hint with a tool inside it.
constexpr std::string_view kHints[] = {"fr_food", "fr_drink", "fr_plattee"};
// The hint that shows the chosen tool, and where.
constexpr std::string_view kToolHint = kHints[2];
constexpr char kHintedTool[] = "bubbleV.hint.tool";
// The picture that is painted in, and how many it may be.
constexpr char kPicture[] = "paintingMC.img";
constexpr int kPaintings = 6;

// The glints as she arrives.
struct Sparkle {
    const char* symbol;
    kit::Point at;
};
const Sparkle kSparkles[] = {{"SparkleEffect1_Step3_Artist", {208.4f, 368.5f}},
                             {"SparkleEffect2_Step3_Artist", {448.4f, 336.5f}}};

constexpr std::string_view kIdleRotation[] = {
    "VinkaKnock_Step3_Artist", "VinkaWaiting_Step3_Artist", "VinkaHurryup_Step3_Artist"};

std::string toolLabel(int tool) {
    return "tool" + std::to_string(tool);
}

std::string toolLabel(const ArtistDressup& root) {
    return toolLabel(root.currentTool_Artist);
}

// The easel's frame that shows the canvas of that button.
std::string easelLabel(const std::string& canvas) {
    // Both names() and chooseCanvas come through here, so the frames asked for and the frames
    // shown keep in step.
    return "fr_" + canvas;
}

kit::CameraButton::Setup cameraButton() {
    return {.shakeSound = SOUND_SHAKING_ARTIST};
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> Step3_Artist::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(dogRoles(), kit::Where::holder));
    rows.push_back({kNormal, "", {2}});
    for (const Sparkle& sparkle : kSparkles) rows.push_back({sparkle.symbol, "", {2}});
    std::vector<engine::Frame> canvases;
    for (int canvas = 1; canvas <= CanvasPanel::kCanvases; ++canvas)
        canvases.push_back(easelLabel(CanvasPanel::canvasName(canvas)));
    kit::add(rows, kit::cameraNames(kSymbol, cameraButton()));
    kit::add(rows, kit::childrenOf(kSymbol, {{"btnHome", {}, 1, true},
                                             {"btnNext", {}, 1, true},
                                             {"bubbleV", {2}},
                                             {"canvas", std::move(canvases)},
                                             {"dogMC", {}, 1, true},
                                             {"hand1", {2}},
                                             {"paintingMC", {2}},
                                             kit::CharacterHolder::asked()}));
    kit::add(rows, kit::hintNames(kSymbol, kHint, {std::begin(kHints), std::end(kHints)}));
    std::vector<engine::Frame> paintings;
    for (int painting = 1; painting <= kPaintings; ++painting) paintings.push_back(painting);
    // Each painting, once the painting has been sent on from its start.
    rows.push_back(
        {.clip = kSymbol, .child = kPicture, .frames = std::move(paintings), .sentTo = {2}});
    // The chosen tool is in both her hands and on the palette.
    std::set<std::string> tools;
    // Tools are numbered from 1, as in currentTool_Artist, so the labels begin at tool1 and there
    // is no tool0.
    for (int tool = 1; tool <= kit::ChoiceScreen::kOptions; ++tool) tools.insert(toolLabel(tool));
    kit::add(rows, BeachProps::names(kSymbol, {tools.begin(), tools.end()}));
    rows.push_back({.clip = kSymbol,
                    .child = kHintedTool,
                    .frames = {tools.begin(), tools.end()},
                    .sentTo = {{}, kToolHint.data()}});
    kit::add(rows, BeachScenes::names(kSymbol));
    kit::add(rows, CanvasPanel::names(kSymbol));
    kit::add(rows, exitDoorNames());
    kit::add(rows, kit::pieceNames(kit::Slot::lhs, tools));
    kit::add(rows, kit::pieceNames(kit::Slot::rhs, tools));
    return rows;
}

Step3_Artist::Step3_Artist(ArtistDressup& root)
    : Screen(root, kSymbol),
      artist_(root),
      outfit_(root.outfit),
      vinka_(*this),
      dog_(*this, "dogMC"),
      camera_(root, *this, {.hidden = {"btnCamera", "btnNext"}}),
      cameraButton_(*this, cameraButton()),
      props_(*this, toolLabel(root)),
      scenes_(*this),
      panel_(*this, root.showsAutoPan(), [this] { return canPick_ && !props_.carried(); }) {
    outfit_[kit::Slot::lhs] = outfit_[kit::Slot::rhs] = {toolLabel(root)};
    // The hooks and the roles are set before the first show, so that the first figure is dressed
    // too and the clips' endings are known.
    vinka_.beforeSwap = [this] { beforeSwap(); };
    vinka_.afterSwap = [this](Clip& figure) { outfit_.dress(figure); };
    dog_.beforeSwap = [this] { stopSound(SOUND_DOGSNIFF2); };
    vinka_.define(vinkaRoles(), *this);
    dog_.define(dogRoles(), *this);
    vinka_.show(kNormal);

    for (const Sparkle& sparkle : kSparkles) addClip(sparkle.symbol, sparkle.at).gotoAndPlay(2);
    playSound(SOUND_SPARK_ARTIST);
    playSound(SOUND_BEACH);

    onFrame([this] { onEnter(); });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
    onClick([this](const kit::PointerEvent& event) { onClk(event); });
}

void Step3_Artist::beforeSwap() {
    if (props_.carried()) props_.putBack({Prop::coconut, Prop::plate});
    // The plattee is left as it is while shows() reports one of the two painting clips.
    if (!vinka_.shows(kPainting) && !vinka_.shows(kArtist)) props_.putBack({Prop::plattee});
    stopVinkaSounds();
    // Only the count goes back; whether the wait runs at all is left to idle_.on.
    idle_.count = 0;
}

void Step3_Artist::onEnter() {
    // After finish() nothing here ticks any more, so no idle pose can replace the closing laugh.
    if (endGame_) return;
    cameraButton_.tick();
    // The swap does not cut this sound, as it is not in kCutBySwap; it ends here, on a frame that
    // finds her in another clip.
    if (!vinka_.shows(kDrinking)) stopSound(SOUND_DRINK);
    if (arrival_.tickOnce()) addVinkaFirstTime();
    scenes_.tick();
    if (hint_.tickOnce()) showHint();
    // The poses come in turn: idlesShown_ at 0, 1, 2, 3 gives knocking, waiting, hurrying,
    // knocking. The wait is armed again by the ending of each of these clips.
    if (idle_.tickOnce()) vinka_.show(kIdleRotation[idlesShown_++ % std::size(kIdleRotation)]);
}

// The table counts from 0 and the tool from 1, so currentTool_Artist must be 1 to 6 by now. Tool 4
// takes entry 3, a draw between the wiggle and the third smile.
void Step3_Artist::addVinkaFirstTime() {
    vinka_.show(random().pick(kToolReactions[artist_.currentTool_Artist - 1]));
}

// No pointer event leads here: the reactions to a tool end in this method. It opens the screen to
// input and arms the canvas, so that the next tap on it starts the painting.
void Step3_Artist::clickOnCanvas() {
    canPick_ = true;
    vinka_.show(kNormal);
    clip("hand1").gotoAndStop(2);
    canvasTap_ = CanvasTap::paints;
    dog_.show("DogEntry_Step3_Artist");
}

void Step3_Artist::rndmPainting() {
    Clip& painting = clip("paintingMC");
    // A painting that has already left its start is kept, so a repeated call draws no second
    // picture over it.
    if (painting.currentLabel() != "start") return;
    // The picture is asked for under frame 2 of its parent, so the parent is sent there before the
    // picture is chosen.
    painting.gotoAndPlay(2);
    clip(kPicture).gotoAndStop(randomRange(1, kPaintings));
}

// Runs at the end of each kArtist clip, so after a later painting with the plattee as well as
// after the first. Each time the props are laid out, the scenes started and the canvas set to open
// the panel.
void Step3_Artist::activityDone() {
    vinka_.show(kClap);
    props_.layOut();
    canvasTap_ = CanvasTap::opensPanel;
    scenes_.start();
    idle_.restart();
    hint_.on = true;
}

void Step3_Artist::addNormalVinka() {
    vinka_.show(kResting);
    idle_.restart();
    hint_.on = true;
    stopSound(SOUND_DRINK);
}

void Step3_Artist::showHint() {
    const std::string_view hint = random().pick(kHints);
    clip(kHint).gotoAndStop(hint);
    // The tool clip is touched only after the hint has gone to this frame, the one under which
    // names() asks for it.
    if (hint == kToolHint) clip(kHintedTool).gotoAndStop(toolLabel(artist_));
    clip("bubbleV").gotoAndPlay(2);
}

void Step3_Artist::onDown(const kit::PointerEvent& event) {
    if (endGame_) return;
    // The position inside hitMC decides, not the name of what was pressed. The same press then
    // still goes on to the checks below.
    if (const auto prop = props_.carried(); prop && child("hitMC").hitsBox(event.position))
        give(*prop);
    if (!canPick_) return;

    if (event.is("canvas")) return tapCanvas();
    if (event.is("crab")) return scenes_.pokeCrab();
    props_.pickUp(event);
}

void Step3_Artist::tapCanvas() {
    // The exchange spends the tap before acting on it. A second tap while she paints or the panel
    // is open finds doesNothing, until activityDone or the closing of the panel arms the canvas
    // again.
    switch (std::exchange(canvasTap_, CanvasTap::doesNothing)) {
        case CanvasTap::paints: clip("hand1").gotoAndStop(1); return vinka_.show(kPainting);
        case CanvasTap::opensPanel: return panel_.open();
        case CanvasTap::doesNothing: return;
    }
}

// She changes pose while the prop still counts as carried, so that it stays off the sand.
void Step3_Artist::give(Prop prop) {
    props_.putBack();
    stopSound(SOUND_DRINK);
    switch (prop) {
        case Prop::coconut:
            vinka_.show(kDrinking);
            playSound(SOUND_DRINK);
            break;
        case Prop::plate:
            vinka_.show("VinkaEating_Step3_Artist");
            playSound(SOUND_EAT);
            break;
        case Prop::plattee:
            clip("paintingMC").gotoAndStop(1);
            // An interrupted clip leaves its count behind; from 0 the painting gets all three of
            // its passes.
            loopCntV_ = 0;
            vinka_.show(kPainting);
            break;
    }
    props_.letGo();
    // Keeps the length and puts the rest of the wait back to its defaults, as the header builds
    // it. No hint comes until activityDone or addNormalVinka turns it on.
    hint_ = {hint_.frames};
    idle_.on = false;
    clip("bubbleV").gotoAndStop(1);
}

void Step3_Artist::onClk(const kit::PointerEvent& event) {
    // A carried prop holds back every click, btnHome and btnNext included.
    if (!canPick_ || endGame_ || props_.carried()) return;
    const std::string& name = event.name();
    if (event.is("btnHome")) return goHome();
    if (event.is("btnNext")) return finish();
    if (event.is("btnCamera")) return takePicture();
    if (event.is("btnClose")) return panel_.close([this] { canvasTap_ = CanvasTap::opensPanel; });
    if (panel_.picks(event)) chooseCanvas(name);
}

void Step3_Artist::chooseCanvas(const std::string& button) {
    props_.putBack();
    clip("canvas").gotoAndStop(easelLabel(button));
    vinka_.show(kClap);
}

void Step3_Artist::takePicture() {
    // Presses and clicks are refused until the camera calls back, and the panel's test reads the
    // same flag.
    canPick_ = false;
    cameraButton_.rest();
    camera_.shoot([this] { canPick_ = true; });
}

void Step3_Artist::goHome() {
    // Since endGame_ stays false, onEnter goes on ticking; with idle_ left on, an idle pose could
    // replace kNormal while the door closes.
    canPick_ = idle_.on = false;
    vinka_.show(kNormal);
    closeExitDoor(*this, [this] { root().loadGameThroughTemplate(kit::Movie::menu); });
}

void Step3_Artist::finish() {
    child("btnNext").takesInput = false;
    endGame_ = true;
    props_.putBack();
    shell().comeToSelection = true;
    // This has to come before the laugh and the click, or it would cut them as well.
    sounds().stopAllSoundEffects();
    vinka_.show("VinkaEndLaugh2_Artist");
    playSound(SOUND_CLICK);
}

}  // namespace artist
