#pragma once

#include "kit/choice_screen.h"
#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace artist {

class Intro1_Artist;
class Intro2_Artist;
class ArtistProfession;
struct ToolChoice;
using ToolSelection_Artist = kit::LineUp<ToolChoice>;
class Step3_Artist;

// Bored at home, Vinka takes up painting, dresses for it, and paints on the beach.
class ArtistDressup : public kit::ProfessionOf<ArtistDressup> {
public:
    using Screens = kit::Screens<Intro1_Artist, Intro2_Artist, ArtistProfession,
                                 ToolSelection_Artist, Step3_Artist>;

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
