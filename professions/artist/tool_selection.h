#pragma once

#include "kit/choice_screen.h"
#include "professions/artist/artist_dressup.h"

namespace artist {

class ToolSelection_Artist : public kit::ChoiceScreen {
public:
    static constexpr char kSymbol[] = "ToolSelection_Artist";

    static Setup setup() { return {.option = "tool", .go = "btnGo"}; }
    static std::vector<kit::Need> names() { return ChoiceScreen::names(kSymbol, setup()); }

    explicit ToolSelection_Artist(ArtistDressup& root)
        : ChoiceScreen(root, kSymbol, setup()), artist_(root) {}

private:
    void onChosen(int option) override { artist_.currentTool_Artist = option; }
    void onGo() override {
        // Here frame 1 is the tour of the tools, which must not start again under the circle.
        child("hand1").visible = false;
        artist_.createStep3();
        playSound(kit::kClick);
    }

    ArtistDressup& artist_;
};

}  // namespace artist
