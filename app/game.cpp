#include "app/game.h"

namespace app {

Game::Game(engine::Host& host, uint32_t seed, shell::Registry modules) : stage_(host, seed) {
    host.fetch("shell.pack", [this, &host, modules, root = engine::Ref(stage_.root())](auto bytes) {
        if (!root) return;
        auto pack = bytes ? engine::Pack::decode(*bytes) : std::nullopt;
        if (!pack) {
            // Without the shell there is nothing to show, not even a loading screen.
            host.report("Cannot load the specified file.");
            return host.exit();
        }
        const engine::Assets own{stage_, packs_["shell"] = std::move(*pack)};
        shell_ = root->add<shell::Shell>(own, packs_, modules);
    });
}

}  // namespace app
