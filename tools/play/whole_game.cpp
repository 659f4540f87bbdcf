/*
 * Fits the real game to the Subject interface, so that a Player can drive it. Entries are given by
 * name and looked up in the shell's table, and most answers are read from the shell. The shell may
 * not exist yet, so the methods that use it first test for null.
 */
#include "tools/play/whole_game.h"

#include "app/game.h"

namespace play {
namespace {

struct WholeGame : Subject {
    WholeGame(engine::Host& host, uint32_t seed) : game(host, seed) {}

    engine::Stage& stage() override { return game.stage(); }

    bool open(const std::string& entry) override {
        const auto movie = shell::movieNamed(entry);
        if (!movie || !game.shell()) return false;
        game.shell()->loadGame(*movie);
        return true;
    }

    // By what the shell does with the back key there.
    Kind kindOf(const std::string& entry) override {
        // An unknown name is treated like the preloader and so ends up as `other`.
        const auto movie = shell::movieNamed(entry);
        switch (movie ? shell::entryOf(*movie).state : shell::GameState::preloader) {
            case shell::GameState::menu:
            case shell::GameState::selection: return Kind::hub;
            case shell::GameState::game:
            case shell::GameState::policeStory: return Kind::profession;
            default: return Kind::other;
        }
    }

    std::string packOf(const std::string& entry) override {
        // Until there is a shell, the answer is its own pack, whatever the entry.
        if (!game.shell()) return "shell";
        const auto movie = shell::movieNamed(entry);
        return movie ? std::string(shell::entryOf(*movie).pack) : std::string();
    }

    std::string asked() override {
        const shell::Shell* shell = game.shell();
        return shell ? std::string(shell::entryOf(shell->moduleToLoad).name) : std::string();
    }

    // Without a shell nothing counts as loading. With one, it is loading until a module is there
    // and its transition is over.
    bool loading() override {
        const shell::Shell* shell = game.shell();
        if (!shell) return false;
        const shell::ModuleContract* module = shell->loadedObject();
        return !module || module->TRANSITION_IS_PLAYING;
    }

    app::Game game;
};

}  // namespace

std::unique_ptr<Subject> wholeGame(engine::Host& host, uint32_t seed) {
    return std::make_unique<WholeGame>(host, seed);
}

shell::Shell& shellOf(Player& player) {
    // Call this only once the shell is up, as the pointer is followed without a test.
    return *shellIn(player);
}

shell::Shell* shellIn(Player& player) {
    // The cast is to a reference, so a player with another subject gets a std::bad_cast rather
    // than null.
    return dynamic_cast<WholeGame&>(player.subject()).game.shell();
}

}  // namespace play
