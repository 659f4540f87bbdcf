#pragma once

#include "kit/camera.h"
#include "professions/police/station/cells.h"
#include "professions/police/station/desk.h"

namespace police {

// The police station: free play, until the child goes on or back to the dress-up.
class JailScreen : public Screen {
public:
    static constexpr char kSymbol[] = "JailScreen";

    static std::vector<kit::Need> names();

    explicit JailScreen(Police_Plumdash& root);

    // A way to the map without the level-up panel, which nothing in the game takes.
    void closeTheDoor();

private:
    void onDown(const kit::PointerEvent& event);
    void onClk(const PointerEvent& event);
    void onEnter();

    void takePicture();
    void backToDressUp();
    void finish();

    Police_Plumdash& police_;
    Cells cells_;
    Desk desk_;
    Camera camera_;
    CameraButton cameraButton_;
    bool endGame_ = false;
};

}  // namespace police
