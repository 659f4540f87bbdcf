#include "app/game.h"

namespace app {

Game::Game(engine::Host& host, uint32_t seed, shell::Registry modules) : stage_(host, seed) {
    host.fetch("shell.pack", [this, &host, modules, root = engine::Ref(stage_.root())](auto bytes) {
        if (!root) return;
        // Without the shell there is nothing to show, not even a loading screen.
        auto pack = bytes ? engine::Pack::open(*bytes, "shell") : std::nullopt;
        if (!pack) return host.fail(shell::kLoadFailure);
        const engine::Assets own{stage_, packs_["shell"] = std::move(*pack)};
        try {
            shell_ = root->add<shell::Shell>(own, packs_, modules);
        } catch (const std::exception& error) {
            stage_.setDeviceListener(nullptr);  // it may have begun to listen
            host.report(error.what());
            host.fail(shell::kLoadFailure);
        }
    });
}

}  // namespace app
