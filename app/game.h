#pragma once

#include "shell/shell.h"

namespace app {

// Every content module of the game.
shell::Registry allModules();

// One run of the application. Its stage is empty until the host has delivered the shell's pack.
class Game {
public:
    Game(engine::Host& host, uint32_t seed, shell::Registry modules = allModules());

    engine::Stage& stage() { return stage_; }
    shell::Shell* shell() const { return shell_.get(); }

private:
    shell::PackLibrary packs_;
    engine::Stage stage_;
    engine::Ref<shell::Shell> shell_;
};

}  // namespace app
