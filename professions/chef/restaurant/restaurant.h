#pragma once

#include "kit/camera.h"
#include "professions/chef/chef_dressup.h"
#include "professions/chef/restaurant/service.h"

namespace chef {

// The child's hands in the restaurant: carrying, the camera, and Next, which ends the service.
class Step4_Chef : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step4_Chef";

    static std::vector<kit::Need> names();

    explicit Step4_Chef(ChefDressup& root);

private:
    static kit::Roles<Step4_Chef> vinkaRoles();
    void onDown(const kit::PointerEvent& event);
    void use(const kit::PointerEvent& event);
    void pickUpDish(const std::string& name);
    void drop();
    void takePicture();
    void endService();

    kit::Carrier carrier_;
    Service service_;
    kit::Camera camera_;
    kit::CameraButton cameraButton_;
    bool endGame_ = false;
    int loopCntrV_ = 0;
};

}  // namespace chef
