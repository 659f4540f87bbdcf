#pragma once

#include "kit/profession_root.h"

namespace kit {

// Takes the picture of a screen: the flash, the notice, the next photo slot and the file.
class Camera {
public:
    struct Setup {
        std::vector<std::string_view> hidden;  // children kept out of the picture, where they exist
        float scale = 0.39f;                   // in the gallery
        SoundId sound{"SOUND_CAMERA"};
        bool finishesTweens = true;      // whatever slides when the flash ends jumps to its place
        bool shootsDuringFlash = false;  // another picture, but no second flash
    };

    Camera(ProfessionRoot& root, Screen& screen, Setup setup);
    // What it asks of the pack: the bulb of `btnCamera` on the screen's clip, which it lights.
    static Need names(std::string_view screen);

    bool isFlashing() const { return static_cast<bool>(flash_); }
    // `done` comes when the flash has faded, 0.8 s later. As a rule nothing happens during a flash.
    // A picture that cannot be taken still flashes and clicks, but keeps the last one as it was.
    void shoot(Action done = {});

private:
    void displayCameraEffect(Action done);
    std::optional<engine::Image> photograph();

    ProfessionRoot& root_;
    Screen& screen_;
    Setup setup_;
    Ref<Node> flash_;
};

// The screen's `btnCamera`, which slides in now and then and shakes to be noticed.
class CameraButton {
public:
    struct Setup {
        SoundId shakeSound;
        SoundId appearSound;
        int awayFrames = 500;
        int shownFrames = 300;
        std::vector<int> shakesAt{100, 200};  // of the frames that it is shown
        float shownX = 45;
        float awayX = -50;
        int shakeSoundFrame = 6;
        int shakeEndFrame = 10;
        int shakePasses = 2;
    };

    CameraButton(Screen& screen, Setup setup);
    // What it asks of the pack: `btnCamera` on the screen's clip, with the frames of its shake.
    static Need names(std::string_view screen, const Setup& setup);

    // Once a frame, for as long as it is to come and go.
    void tick();
    // At a picture: ends a shake, and starts the count of the present period again.
    void rest();

    void appear();
    void disappear();
    void shake();

private:
    Screen& screen_;
    Clip& button_;
    Setup setup_;
    bool shown_ = false;
    int camCntr_ = 0;
    int shakeCntr_ = 0;
};

// What a screen's camera and its button ask of the pack.
inline std::vector<Need> cameraNames(std::string_view screen, const CameraButton::Setup& button) {
    return {Camera::names(screen), CameraButton::names(screen, button)};
}

}  // namespace kit
