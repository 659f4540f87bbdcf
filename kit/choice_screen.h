#pragma once

#include "kit/doors.h"
#include "kit/role.h"

namespace kit {

// Pick one of six, then go on. The options glow on their frame 2, `hand1` points the way once there
// is a choice, and `blinkMC` reminds a child who goes on without one.
class ChoiceScreen : public Screen {
public:
    static constexpr int kOptions = 6;

    struct Setup {
        std::string option;  // "btn" for the options btn1 to btn6
        std::string go;
        std::string glow;  // the clips that light up, where these are not the options themselves
        int blinks = 2;
        bool actsOnPress = false;  // and not on the click
        bool stopsEffects = true;  // on going on
        SoundId chosenSound;       // after the click of each choice
        SoundId goSound = kClick;  // once the next screen is there; none where that silences it
        bool hidesHand = false;    // on going on, where its frame 1 is a tour of the options that
                                   // must not start again under the circle
    };

    // What it asks of that clip by name.
    static std::vector<Need> names(std::string_view symbol, const Setup& setup);

protected:
    ChoiceScreen(ModuleRoot& root, std::string_view symbol, Setup setup);

    // After the click. Options count from 1.
    virtual void onChosen(int option) = 0;
    // Brings the next screen, before its sound.
    virtual void onGo() = 0;
    virtual bool hasChoice() const { return chosen_; }

private:
    void choose(int option);
    void go();

    Setup setup_;
    bool chosen_ = false;
    int loopCntr_ = 0;
};

// A profession's line-up of six, between two of its screens, of which `Of` tells:
//
//   struct PetChoice {
//       using Root = FarmerDressup;
//       static constexpr char kSymbol[] = "PetSelection";
//       static kit::ChoiceScreen::Setup setup() { return {.option = "btn", .go = "btnFarm"}; }
//       static int& choice(Root& root) { return root.currentPet; }  // where the root keeps it
//       static void next(Root& root) { root.createIntro2(); }
//   };
//   using PetSelection = kit::LineUp<PetChoice>;
//
// Where `Of` sets `kEarlierCounts` true, a choice that the root kept from an earlier visit (0 for
// none) lets the child go on at once; where it holds `kDoor`, that door can part in front of it.
template <class Of>
class LineUp final : public ChoiceScreen {
public:
    using Root = typename Of::Root;
    static constexpr const char* kSymbol = Of::kSymbol;

    static std::vector<Need> names() { return ChoiceScreen::names(kSymbol, Of::setup()); }

    explicit LineUp(Root& root) : ChoiceScreen(root, kSymbol, Of::setup()), root_(root) {}

    // An opening that the game does not use: the door takes all taps until it is out of the way.
    void openTheDoor() requires requires { Of::kDoor; }
    {
        Clip& door = addClip(Of::kDoor);
        moveDoors(door, [&door] { door.remove(); });
    }

private:
    void onChosen(int option) override { Of::choice(root_) = option; }
    bool hasChoice() const override {
        if constexpr (requires { requires Of::kEarlierCounts; }) return Of::choice(root_) != 0;
        return ChoiceScreen::hasChoice();
    }
    void onGo() override { Of::next(root_); }

    Root& root_;
};

}  // namespace kit
