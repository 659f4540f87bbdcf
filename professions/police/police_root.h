#pragma once

#include "engine/graphics.h"
#include "kit/choice_screen.h"
#include "kit/outfit.h"
#include "kit/profession_root.h"
#include "kit/role.h"
#include "professions/police/sounds.h"

namespace police {

using namespace kit;

inline constexpr int kThieves = 6;

class KXPoliceProffession;
struct ThiefChoice;
using ThiefSelection = LineUp<ThiefChoice>;
class PoliceOutsideScreen;
class JailScreen;

// Dress-up, thief choice, chase and station, in that order.
class Police_Plumdash : public ProfessionOf<Police_Plumdash> {
public:
    using Screens =
        kit::Screens<KXPoliceProffession, ThiefSelection, PoliceOutsideScreen, JailScreen>;

    Police_Plumdash(shell::Shell& shell, engine::Assets assets);

    // What one screen leaves for the next.
    Outfit outfit;
    int selectedThief = 1;
    engine::Owned<engine::Shape> signatureMC;

    void startGame() override;
    void createThiefSelection();
    void createPoliceOutsideScreen();
    void createJailScreen();
};

}  // namespace police
