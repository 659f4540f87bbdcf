// A change of screen from outside a root, past its list: this must not build, and the test that
// builds it passes on the compiler's words alone.
#include "kit/profession_root.h"

namespace {

struct Listed : kit::Screen {
    static constexpr char kSymbol[] = "Listed";
    using Screen::Screen;
};

struct Unlisted : kit::Screen {
    static constexpr char kSymbol[] = "Unlisted";
    using Screen::Screen;
};

class Root : public kit::ProfessionOf<Root> {
public:
    using Screens = kit::Screens<Listed>;

    Root(shell::Shell& shell, engine::Assets assets)
        : ProfessionOf(shell, assets, shell::Profession::chef) {}

private:
    void startGame() override { changeScreen<Listed>({}, *this, Listed::kSymbol); }
};

[[maybe_unused]] void open(Root& root) {
    root.ProfessionRoot::changeScreen<Unlisted>({}, root, Unlisted::kSymbol);
}

}  // namespace
