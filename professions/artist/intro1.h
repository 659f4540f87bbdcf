#pragma once

#include "kit/carrier.h"
#include "professions/artist/intro_screen.h"

namespace artist {

// The child brings Vinka the video game and the book. Neither cures her boredom, and she has an
// idea.
class Intro1_Artist : public IntroScreen {
public:
    static constexpr char kSymbol[] = "Intro1_Artist";

    static std::vector<kit::Need> names();

    explicit Intro1_Artist(ArtistDressup& root);

private:
    enum class Pastime { videoGame, book };

    static kit::Roles<Intro1_Artist> roles();
    static std::string_view nameOf(Pastime pastime);
    void offer(Pastime pastime);
    void onDown(const kit::PointerEvent& event);
    void deliver();
    void throwDone();
    void randomExpression() override;

    kit::Carrier carrier_{*this};
    kit::Wait opening_{20, true};
    Pastime offered_ = Pastime::videoGame;
    int thrown_ = 0;
    bool canPick_ = true;
};

}  // namespace artist
