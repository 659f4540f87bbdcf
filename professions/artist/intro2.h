#pragma once

#include "professions/artist/intro_screen.h"

namespace artist {

// Vinka paints until the dog's bark makes her drop everything. Now she needs an artist's clothes.
class Intro2_Artist : public IntroScreen {
public:
    static constexpr char kSymbol[] = "Intro2_Artist";

    static std::vector<kit::Need> names();

    explicit Intro2_Artist(ArtistDressup& root);

private:
    static kit::Roles<Intro2_Artist> vinkaRoles();
    static kit::Roles<Intro2_Artist> dogRoles();
    void onDown(const kit::PointerEvent& event);
    void paintOn();
    void frighten();
    void dropEverything();
    void randomExpression() override;
};

}  // namespace artist
