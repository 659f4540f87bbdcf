/*
 * Takes a screen's picture behind a flash, and moves the button that offers it. Camera::shoot
 * starts the flash and the notice, photographs the screen without its hidden children, then adds
 * the picture to the shell's photos and saves it; flash_ marks a flash in progress. CameraButton
 * uses one counter, camCntr_, for its away and its shown periods alike, so each change between
 * them sets it back to zero.
 */
#include "kit/camera.h"

#include "engine/graphics.h"
#include "kit/role.h"

namespace kit {
namespace {

constexpr char kBulb[] = "btnCamera.flash";
constexpr int kLit = 2;

}  // namespace

Camera::Camera(ProfessionRoot& root, Screen& screen, Setup setup)
    : root_(root), screen_(screen), setup_(std::move(setup)) {}

Need Camera::names(std::string_view screen) {
    return {std::string(screen), kBulb, {kLit}};
}

// `done` goes with the flash alone: it still runs when the picture fails, and is dropped when a
// picture is taken during an earlier flash.
void Camera::shoot(Action done) {
    if (isFlashing() && !setup_.shootsDuringFlash) return;
    const bool flashes = !isFlashing();
    if (flashes) displayCameraEffect(std::move(done));
    auto taken = photograph();
    // The child's tap is answered all the same, but no notice promises a picture that is not there.
    if (!taken) {
        if (flashes) root_.removeSavedGallery();
        return;
    }
    const auto picture = std::make_shared<const engine::Image>(std::move(*taken));
    root_.shell().photos.add(root_.profession(), {picture, setup_.scale});
    root_.shell().updateSharedObject();
    root_.saveImage(picture);
}

void Camera::displayCameraEffect(Action done) {
    root_.createSavedToGallery();
    Clip& bulb = screen_.clip(kBulb);
    if (bulb.currentFrame() == 1) bulb.gotoAndPlay(kLit);
    screen_.playSound(setup_.sound);

    auto& flash = screen_.add<engine::Shape>(screen_.stage(), "cameraEffect");
    flash.fillRect(engine::kStage, {1, 1, 1});
    flash.alpha = 0;
    flash.setInert(true);
    flash_ = flash;
    const auto faded = [this, done] {
        // Removed first, so that isFlashing() is already false when `done` runs.
        flash_.remove();
        if (done) done();
        if (setup_.finishesTweens) screen_.stage().tweens().finish();
        root_.removeSavedGallery();
    };
    flash.tween({.alpha = 1}, 0.3f).then([&flash, faded] {
        flash.tween({.alpha = 0}, 0.5f).then(faded);
    });
}

std::optional<engine::Image> Camera::photograph() {
    std::vector<Node*> hidden;
    for (const std::string_view name : setup_.hidden) {
        Node* node = screen_.find(name);
        // Only those that were visible are noted, so a child that was already hidden stays hidden
        // afterwards.
        if (node && std::exchange(node->visible, false)) hidden.push_back(node);
    }
    auto picture = screen_.stage().photograph(screen_);
    for (Node* node : hidden) node->visible = true;
    return picture;
}

CameraButton::CameraButton(Screen& screen, Setup setup)
    : screen_(screen), button_(screen.clip("btnCamera")), setup_(std::move(setup)) {
    direct(screen, button_,
           {.cues = {{setup_.shakeSoundFrame, setup_.shakeSound}},
            .ending = loop(setup_.shakeEndFrame, setup_.shakePasses, shakeCntr_).resetting(),
            .then = [this] { button_.gotoAndStop(1); }});
}

Need CameraButton::names(std::string_view screen, const Setup& setup) {
    return {std::string(screen), "btnCamera", {2, setup.shakeSoundFrame, setup.shakeEndFrame}};
}

// With the defaults it slides in on tick 500, which already counts as shown frame 1, shakes on
// ticks 599 and 699, and leaves on tick 799.
void CameraButton::tick() {
    if (!shown_ && ++camCntr_ >= setup_.awayFrames) appear();
    if (!shown_) return;
    ++camCntr_;
    if (std::count(setup_.shakesAt.begin(), setup_.shakesAt.end(), camCntr_) > 0) shake();
    if (camCntr_ >= setup_.shownFrames) disappear();
}

void CameraButton::rest() {
    // shakeCntr_ too, or the next shake would start with the passes of the one cut short.
    camCntr_ = shakeCntr_ = 0;
    button_.gotoAndStop(1);
}

void CameraButton::appear() {
    shown_ = true;
    camCntr_ = 0;
    screen_.playSound(setup_.appearSound);
    button_.tween({.x = setup_.shownX}, 0.5f, Ease::strongOut);
}

void CameraButton::disappear() {
    shown_ = false;
    camCntr_ = 0;
    button_.tween({.x = setup_.awayX}, 0.5f, Ease::strongOut);
}

void CameraButton::shake() {
    button_.gotoAndPlay(2);
}

}  // namespace kit
