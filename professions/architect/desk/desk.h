#pragma once

#include "kit/camera.h"
#include "kit/carrier.h"
#include "kit/character_holder.h"
#include "professions/architect/architect_root.h"
#include "professions/architect/desk/hints.h"
#include "professions/architect/impatience.h"
#include "professions/architect/ringing_phone.h"

namespace architect {

// Vinka's office. Three things play a scene when they are pressed, and five when they are carried
// to her drawing.
class ADStep4 : public kit::Screen {
public:
    static constexpr char kSymbol[] = "ADStep4";

    static std::vector<kit::Need> names();

    explicit ADStep4(Vivadara_Plumdash& root);

private:
    // In desk_clips.cpp: her clips, and what they ask.
    static std::vector<kit::Need> clipNames();
    static kit::Roles<ADStep4> poseRoles();
    static kit::Roles<ADStep4> walkRoles();
    static kit::Roles<ADStep4> drawingRoles();

    void onEnter();
    void onDown(const kit::PointerEvent& event);
    void use(std::string_view prop);
    void pickUp(std::string_view prop);
    void drop();
    void stepBack();
    void type(std::string_view clip);
    void addNormalVinka();
    void takePicture();
    void onNext();
    bool canPick() const;

    Vivadara_Plumdash& architect_;
    kit::CharacterHolder vinka_;
    kit::Carrier carrier_;
    kit::Camera camera_;
    kit::CameraButton cameraButton_;
    RingingPhone phone_;
    desk::Hints hints_;
    Impatience idle_{{300, true}};
    kit::Wait ring_{100, true};
    int loopCntV_ = 0;
    int loopCntrV_ = 0;
    bool inView_ = false;
    bool endGame_ = false;
};

}  // namespace architect
