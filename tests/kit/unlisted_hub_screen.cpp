// A hub's root that adds a screen that it does not list: this must not build either.
#include "kit/screen.h"

namespace {

struct Listed : kit::Screen {
    static constexpr char kSymbol[] = "Listed";
    using Screen::Screen;
};

struct Unlisted : kit::Screen {
    static constexpr char kSymbol[] = "Unlisted";
    using Screen::Screen;
};

class Root : public kit::ModuleOf<Root> {
public:
    using Screens = kit::Screens<Listed>;

    Root(shell::Shell& shell, engine::Assets assets) : ModuleOf(shell, assets) {}

private:
    void startGame() override {
        add<Listed>(*this, Listed::kSymbol);
        add<Unlisted>(*this, Unlisted::kSymbol);
    }
};

}  // namespace
