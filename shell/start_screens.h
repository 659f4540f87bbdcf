#pragma once

#include "engine/clip.h"

namespace shell {

class Shell;

// The maker's logo and jingle. It gives way after seven seconds, however far its frames have got.
class SplashScreen : public engine::Clip {
public:
    SplashScreen(Shell& shell, engine::Assets assets);
};

// A bar that measures nothing and ends in the start button.
class Preloader : public engine::Clip {
public:
    Preloader(Shell& shell, engine::Assets assets);
};

// Covers everything while a module's pack is read.
class Loading2 : public engine::Clip {
public:
    explicit Loading2(engine::Assets assets) : Clip(assets, "Loading2") {}

    // Its answer to the back key.
    void flashMessage();
};

}  // namespace shell
