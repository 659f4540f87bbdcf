// Every script that the docs show plays as it stands there, so that none goes stale.

#include <gmock/gmock.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "shell/movie_list.h"
#include "tools/play/script.h"
#include "tools/play/whole_game.h"

namespace play {
namespace {

namespace fs = std::filesystem;

struct Block {
    fs::path file;
    int line = 0;
    std::string text;
};

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string firstWord(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    return word;
}

// The code blocks of a Markdown file, indented or fenced, whose first word is a play command.
std::vector<Block> scriptsIn(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::vector<Block> scripts;
    const auto keep = [&](size_t first, size_t end, size_t indent) {
        std::string text;
        for (size_t i = first; i < end; ++i)
            text += lines[i].substr(std::min(indent, lines[i].size())) + "\n";
        if (isCommand(firstWord(text))) {
            scripts.push_back({.file = file, .line = static_cast<int>(first) + 1, .text = text});
        }
    };
    for (size_t i = 0; i < lines.size();) {
        const size_t first = i;
        if (lines[i].starts_with("```")) {
            do ++i;
            while (i < lines.size() && !lines[i].starts_with("```"));
            keep(first + 1, i++, 0);
        } else if (lines[i].starts_with("    ") && (i == 0 || blank(lines[i - 1]))) {
            while (i < lines.size() && (lines[i].starts_with("    ") || blank(lines[i]))) ++i;
            keep(first, i, 4);
        } else {
            ++i;
        }
    }
    return scripts;
}

// The module that the recipe for a new one in docs/architecture.md adds, which the game lacks.
constexpr char kToCome[] = "Hello";

// A script for that module cannot be played, so each of its lines must at least begin with a
// command. Any other module that the game lacks fails as the script is played.
std::optional<std::string> wordsOfOneToCome(const Block& block) {
    std::istringstream in(block.text);
    bool toCome = false;
    std::vector<std::string> unknown;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word, module;
        if (!(words >> word)) continue;
        if (!isCommand(word)) unknown.push_back(word);
        if (word == "open" && words >> module && module == kToCome && !shell::movieNamed(module)) {
            toCome = true;
        }
    }
    if (!toCome) return std::nullopt;
    std::string said;
    for (const std::string& word : unknown) said += (said.empty() ? "" : ", ") + word;
    return said;
}

// The line of the doc that a failure names, as "line N: ..." counts within the block.
std::string whereIn(const Block& block, const std::string& failure, const fs::path& root) {
    int line = 1;
    std::string_view reason = failure;
    if (reason.starts_with("line ")) {
        const auto [end, error] = std::from_chars(reason.begin() + 5, reason.end(), line);
        if (error == std::errc() && std::string_view(end, reason.end()).starts_with(": ")) {
            reason = std::string_view(end + 2, reason.end());
        }
    }
    return fs::relative(block.file, root).string() + ":" + std::to_string(block.line + line - 1) +
           ": " + std::string(reason);
}

TEST(Docs, EveryScriptThatTheyShowPlaysAsWritten) {
    const fs::path root = SOURCE;
    std::vector<fs::path> docs{root / "README.md"};
    for (const auto& entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() == ".md") docs.push_back(entry.path());
    }
    // Their shots go where those of the tests' own scripts do.
    fs::current_path(SHOTS);

    std::vector<std::string> played;
    for (const fs::path& doc : docs) {
        for (const Block& block : scriptsIn(doc)) {
            played.push_back(fs::relative(doc, root).string());
            if (const auto unknown = wordsOfOneToCome(block)) {
                EXPECT_EQ(*unknown, "") << whereIn(block, "no such commands", root);
                continue;
            }
            Player player(wholeGame);
            try {
                player.run(block.text);
            } catch (const Failure& failure) {
                ADD_FAILURE() << whereIn(block, failure.what(), root);
            }
            EXPECT_FALSE(player.host().failed()) << whereIn(block, "the game could not run", root);
        }
    }
    EXPECT_THAT(played, testing::Contains("docs/play.md"));
}

}  // namespace
}  // namespace play
