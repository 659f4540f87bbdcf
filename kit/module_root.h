#pragma once

#include <type_traits>

#include "shell/shell.h"

namespace kit {

using engine::Need;

void add(std::vector<Need>& rows, std::vector<Need> more);

// A row of `childrenOf`: a `Need` without its clip. With no name, it asks frames of the clip
// itself.
struct Child {
    std::string name;
    std::vector<engine::Frame> frames = {};
    int on = 1;
    bool anyChild = false;
};

// The rows of what is asked of one clip, the clip written once:
//
//   kit::childrenOf(kSymbol, {{"", {2, "end"}}, {"btnNext", {}, 1, true}, {"bubbleV"}})
std::vector<Need> childrenOf(const std::string& clip, std::vector<Child> children);

// The rows of a hint that code shows before it pops its bubble up, as "bubbleV.hint": the bubble
// then rests where it starts, or still at its end from the last hint.
std::vector<Need> hintNames(const std::string& clip, const std::string& hint,
                            const std::vector<engine::Frame>& hints);

template <class Screen>
void addNamesOf(std::vector<Need>& rows) {
    rows.push_back({Screen::kSymbol});
    if constexpr (requires { Screen::names(); }) {
        for (Need& row : Screen::names()) rows.push_back(std::move(row));
    }
}

// What those screens ask by name: the clip of each, which it names as `kSymbol`, and the rows of
// its `names()` where it has one, beside the code that asks them.
template <class... Screens>
std::vector<Need> askedBy() {
    std::vector<Need> rows;
    (addNamesOf<Screens>(rows), ...);
    return rows;
}

// The screens that a root adds or changes to, each written once.
template <class... All>
struct Screens {
    template <class Screen>
    static constexpr bool holds = (std::is_same_v<Screen, All> || ...);

    // What they ask by name.
    static std::vector<Need> names() { return askedBy<All...>(); }
};

class Screen;

// What the roots of all modules do alike: the sound controller with the child's mute switches, the
// store code, and the way out. A root adds its screens as its children.
class ModuleRoot : public shell::ModuleContract {
public:
    static constexpr int kMusicVolume = 70;
    static constexpr int kSoundVolume = 100;

    ModuleRoot(shell::Shell& shell, engine::Assets assets);

    shell::Shell& shell() const { return shell_; }
    engine::Assets assets() const { return assets_; }
    shell::SoundController& soundController() { return soundController_; }

    // Sets the volumes, or 0 for what is switched off and while the game is in the background.
    void checkSound(int music = kMusicVolume, int effects = kSoundVolume);
    // Leaves for another module. The caller lives to the end of the step, and an effect that it
    // plays after this call is still heard.
    void loadGameThroughTemplate(shell::Movie loadNumber);

    void Main() override;
    void setPortal(const std::string& storeCode) override;
    void removeListeners() override;
    void clearGraphics() override;
    void stopAllSounds() override;

    // All that it has checked, in order.
    const std::vector<Need>& needs() const { return needs_; }
    void onBackPressed_Game() override {}
    void handleActive() override { checkSound(); }
    void handleDeactive() override { checkSound(); }

protected:
    // Looks for all of it at once, while a pack that lacks any of it is still a failed load.
    void need(const std::vector<Need>& needs);
    // Shows the first screen.
    virtual void startGame() = 0;

private:
    shell::Shell& shell_;
    engine::Assets assets_;
    shell::SoundController soundController_;
    std::vector<Need> needs_;
};

// The root of a module that adds its screens as its children, and lists them as `Self::Screens`:
// it checks what they ask as it is made, and adds no other, so that a screen left out of the list
// does not build.
template <class Self>
class ModuleOf : public ModuleRoot {
protected:
    ModuleOf(shell::Shell& shell, engine::Assets assets) : ModuleRoot(shell, assets) {
        need(Self::Screens::names());
    }

    using ModuleRoot::add;
    template <class Child, class... Args>
    Child& add(Args&&... args) {
        static_assert(!std::is_base_of_v<Screen, Child> || Self::Screens::template holds<Child>,
                      "not among the root's Screens");
        return ModuleRoot::add<Child>(std::forward<Args>(args)...);
    }
};

}  // namespace kit
