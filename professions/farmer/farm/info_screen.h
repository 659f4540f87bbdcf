#pragma once

#include "kit/role.h"

namespace farmer {

// Four pages that name a tool, explain it and show it at work. The farm closes it.
class InfoScreen_Farmer : public kit::Screen {
public:
    static constexpr char kSymbol[] = "InfoScreen_Farmer";

    static std::vector<kit::Need> names();

    // The count of pours is the farm's, and so outlasts the panel.
    InfoScreen_Farmer(kit::ModuleRoot& root, int& waterPlantCnt);

private:
    static kit::Roles<InfoScreen_Farmer> demoRoles();
    void onDown(const kit::PointerEvent& event);
    void toggleExplanation();
    void turnPage(int step);

    int& waterPlantCnt_;
};

}  // namespace farmer
