#pragma once

#include "engine/clip.h"

namespace shell {

class Shell;

// The maker's logo and jingle. It gives way after seven seconds, however far its frames have got.
class SplashScreen : public engine::Clip {
public:
    static constexpr char kSymbol[] = "SplashScreen";

    SplashScreen(Shell& shell, engine::Assets assets);

    static std::vector<engine::Need> names();
};

// A bar that measures nothing and ends in the start button.
class Preloader : public engine::Clip {
public:
    static constexpr char kSymbol[] = "Preloader";

    Preloader(Shell& shell, engine::Assets assets);

    static std::vector<engine::Need> names();
};

// Covers everything while a module's pack is read.
class Loading2 : public engine::Clip {
public:
    static constexpr char kSymbol[] = "Loading2";

    explicit Loading2(engine::Assets assets) : Clip(assets, kSymbol) {}

    // Its answer to the back key.
    void flashMessage();

    static std::vector<engine::Need> names();
};

}  // namespace shell
