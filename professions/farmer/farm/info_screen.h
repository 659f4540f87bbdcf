#pragma once

#include "kit/screen.h"

namespace farmer {

// Four pages that name a tool, explain it and show it at work. The farm closes it.
class InfoScreen_Farmer : public kit::Screen {
public:
    // The count of pours is the farm's, and so outlasts the panel.
    InfoScreen_Farmer(kit::ModuleRoot& root, int& waterPlantCnt);

private:
    void onDown(const std::string& name);
    void toggleExplanation();
    void turnPage(int step);
};

}  // namespace farmer
