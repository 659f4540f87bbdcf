#pragma once

#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace artist {

// Bored at home, Vinka takes up painting, dresses for it, and paints on the beach.
class ArtistDressup : public kit::ProfessionRoot {
public:
    ArtistDressup(shell::Shell& shell, engine::Assets assets);

    // What the dress-up and the tool choice leave for the beach.
    kit::Outfit outfit;
    int currentTool_Artist = 1;

    void createIntro2();
    void createDressupScreen();
    void createToolSelection();
    void createStep3();

private:
    void startGame() override;
};

}  // namespace artist
