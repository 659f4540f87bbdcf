#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/artist/artist_dressup.h"

namespace artist {

// What the two introductions share: Vinka and the dog, her thought bubble, the fidgeting while an
// icon waits to be pressed, and the way home.
class IntroScreen : public kit::Screen {
protected:
    IntroScreen(ArtistDressup& root, std::string_view symbol, int idleFrames);

    // Where the bubble's hints are shown, and named.
    static constexpr char kHint[] = "bubbleV.hint";

    // What all this asks of the pack on the screen `symbol`, whose bubble shows those hints.
    static std::vector<kit::Need> names(const std::string& symbol,
                                        std::vector<engine::Frame> hints);

    virtual void randomExpression() = 0;

    void showBubble(std::string_view hint);
    void hideBubble() { clip("bubbleV").gotoAndStop(1); }
    // An ending that counts on the counter that all clips here share.
    template <class Self>
    static kit::EndingOf<Self> passes(int frame, int count) {
        return kit::loop<Self>(frame, count, &IntroScreen::loopCntV_).resetting();
    }
    // Shows that clip, and arms the idle wait.
    template <class Self>
    static kit::Does<Self> waitIn(std::string symbol) {
        kit::Does<Self> does = [symbol](Self& self) {
            self.idle_.restart();
            self.vinka_.show(symbol);
        };
        does.shows = {std::move(symbol)};
        return does;
    }
    void goHome(std::string_view pose);

    ArtistDressup& artist_;
    kit::CharacterHolder vinka_;
    kit::CharacterHolder dog_;
    kit::Wait idle_;
    int loopCntV_ = 0;
};

}  // namespace artist
