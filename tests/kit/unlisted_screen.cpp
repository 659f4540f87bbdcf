// A screen that a root does not list: none of these builds, and each test that builds one passes
// on the compiler's words alone. The case is chosen as it is built:
//   CHANGES_TO   a profession's root changes to it
//   HUB_ADDS     a hub's root adds it
//   FROM_OUTSIDE code outside the root changes to it past the list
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

#if defined(HUB_ADDS)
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
#else
class Root : public kit::ProfessionOf<Root> {
public:
    using Screens = kit::Screens<Listed>;

    Root(shell::Shell& shell, engine::Assets assets)
        : ProfessionOf(shell, assets, shell::Profession::chef) {}

private:
#if defined(CHANGES_TO)
    void startGame() override {
        changeScreen<Unlisted>({}, *this, Unlisted::kSymbol);
    }
#else
    void startGame() override {
        changeScreen<Listed>({}, *this, Listed::kSymbol);
    }
#endif
};
#endif

#if defined(FROM_OUTSIDE)
[[maybe_unused]] void open(Root& root) {
    root.ProfessionRoot::changeScreen<Unlisted>({}, root, Unlisted::kSymbol);
}
#endif

}  // namespace
