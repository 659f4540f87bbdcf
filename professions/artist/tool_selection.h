#pragma once

#include "kit/choice_screen.h"
#include "professions/artist/artist_dressup.h"

namespace artist {

// The tool that she paints with on the beach. Here frame 1 of the hand is the tour of the tools.
struct ToolChoice {
    using Root = ArtistDressup;
    static constexpr char kSymbol[] = "ToolSelection_Artist";

    static kit::ChoiceScreen::Setup setup() {
        return {.option = "tool", .go = "btnGo", .hidesHand = true};
    }
    static int& choice(Root& root) { return root.currentTool_Artist; }
    static void next(Root& root) { root.createStep3(); }
};

}  // namespace artist
