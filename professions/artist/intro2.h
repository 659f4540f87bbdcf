#pragma once

#include "professions/artist/intro_screen.h"

namespace artist {

// Vinka paints until the dog's bark makes her drop everything. Now she needs an artist's clothes.
class Intro2_Artist : public IntroScreen {
public:
    explicit Intro2_Artist(ArtistDressup& root);

private:
    void defineClips();
    void onDown(const kit::PointerEvent& event);
    void paintOn();
    void frighten();
    void dropEverything();
    void randomExpression() override;
};

}  // namespace artist
