/*
 * Turns the command line into options and a script, plays the script on one Player, and reports
 * the outcome as exit code 0 or 1. Anything thrown while the script is read, the player is built
 * or the script runs ends up in main, which prints it after the script's name. Listing the modules
 * is a separate path that needs no player.
 */
#include <charconv>
#include <iostream>

#include "app/game.h"
#include "tools/play/whole_game.h"

namespace {

constexpr char kUsage[] =
    "usage: vinka-play [--seed N] [--data DIR] [--packs DIR] [--no-gpu] SCRIPT\n"
    "       vinka-play --modules\n"
    "SCRIPT is a file, or - for standard input. See docs/play.md.\n";

// Each module of the game, a line: its entry, and `game` if it is a profession, else its state.
void listModules() {
    // Indexed by the numeric value of the entry's state, so the names must stay in the order of
    // that enum.
    constexpr const char* kStates[] = {"preloader", "menu",        "selection", "game",
                                       "gallery",   "policeStory", "play"};
    for (const auto& [movie, create] : app::allModules()) {
        const shell::MovieEntry& entry = shell::entryOf(movie);
        std::cout << entry.name << ' ' << kStates[static_cast<size_t>(entry.state)] << '\n';
    }
}

struct Arguments {
    play::Options options{.gpu = true, .echo = &std::cout, .errors = &std::cerr};
    std::string script;
};

// Returns nothing for words it cannot use, and main then prints the usage. An option that lacks
// its value, as in `vinka-play --seed`, fails its own test because it is last, and falls through
// to the branch that refuses words starting with "--".
std::optional<Arguments> parse(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const bool last = i + 1 == words.size();
        if (word == "--no-gpu") {
            arguments.options.gpu = false;
        } else if (word == "--data" && !last) {
            arguments.options.data = words[++i];
        } else if (word == "--packs" && !last) {
            arguments.options.packs = words[++i];
        } else if (word == "--seed" && !last) {
            const std::string_view seed = words[++i];
            const auto read = std::from_chars(seed.begin(), seed.end(), arguments.options.seed);
            // The whole word must be a number that fits: "12x" stops at the x, and 4294967296 is
            // out of range for 32 bits.
            if (read.ec != std::errc() || read.ptr != seed.end()) return std::nullopt;
        } else if (word.starts_with("--") || !arguments.script.empty()) {
            return std::nullopt;
        } else {
            arguments.script = word;
        }
    }
    return arguments.script.empty() ? std::nullopt : std::optional(arguments);
}

std::string readScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto bytes = hosts::readWhole(name);
    if (!bytes) throw play::Failure("cannot be read");
    return {bytes->begin(), bytes->end()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--modules") {
        listModules();
        return 0;
    }
    const auto arguments = parse({argv, argv + argc});
    if (!arguments) {
        std::cerr << kUsage;
        return 1;
    }
    try {
        const std::string script = readScript(arguments->script);
        play::Player player(play::wholeGame, arguments->options);
        player.run(script);
        // A script that ran to its end still gives 1 if the host has recorded a failure.
        return player.host().failed() ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << arguments->script << ": " << error.what() << '\n';
        return 1;
    }
}
