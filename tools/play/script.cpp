/*
 * Runs a script line by line against a Player. A line is cut into words, the first picks a
 * function from a table, and that function takes its arguments from the front of what is left.
 * Functions report trouble by throwing, and the outermost loop adds the line and the frame to the
 * message and stops there. Conditions on nodes are tested as text claims against the facts of the
 * node, both for checks made at once and for those waited for.
 */
#include "tools/play/script.h"

#include <charconv>
#include <set>
#include <sstream>

#include "tools/play/random_play.h"
#include "tools/play/scene.h"

namespace play {
namespace {

using engine::Point;

// The whole text must be a number, so "12px" and the empty text are refused. The parser also
// accepts "inf" and "nan", which the last test keeps out.
std::optional<float> numberIn(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The words of one line, taken from the front.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream in(line);
        // A word that begins with # ends the line; a # further inside a word is kept.
        for (std::string word; in >> word && word[0] != '#';) words_.push_back(word);
    }

    bool empty() const { return words_.empty(); }
    std::string peek() const { return empty() ? "" : words_.front(); }

    std::string word() {
        if (empty()) throw Failure("the command is cut short");
        const std::string first = words_.front();
        words_.pop_front();
        return first;
    }
    // Takes the word away only if it is the wanted one; the call of `word` is there for that
    // effect.
    bool skip(std::string_view wanted) { return peek() == wanted && !word().empty(); }
    std::vector<std::string> rest() {
        const auto all = std::exchange(words_, {});
        return {all.begin(), all.end()};
    }
    float number() {
        const std::string text = word();
        if (const auto value = numberIn(text)) return *value;
        throw Failure(text + " is not a number");
    }
    int frames() {
        const float value = number();
        // The range is tested before the conversion, since turning a float too large for an int
        // into one is undefined. 2.5 fails the last test, as int(2.5) is 2.
        if (value < 0 || value > 1e8f || value != int(value))
            throw Failure("not a count of frames");
        return int(value);
    }

private:
    std::deque<std::string> words_;
};

bool isTraceKind(const std::string& word) {
    return std::set<std::string>{"module", "screen", "music", "sound", "link"}.contains(word);
}

// "X Y" or a name.
Point place(Player& player, Words& words, bool mustBeTouchable = true) {
    // Braces evaluate from left to right, so X is read before Y. Coordinates are taken as they
    // are, without asking whether anything there can be touched.
    if (numberIn(words.peek())) return {words.number(), words.number()};
    const std::string name = words.word();
    if (const auto point = player.touchPoint(name)) return *point;

    // With no touchable point, the centre serves as a place to move or drag to. For a press it
    // only goes into the message, together with what covers it.
    const Point centre = player.node(name).stageBounds().centre();
    if (!mustBeTouchable) return centre;
    const engine::Node* cover = player.stage().root().targetAt(centre);
    throw Failure(name + " cannot be touched; a touch at its centre (" +
                  std::to_string(int(centre.x)) + ", " + std::to_string(int(centre.y)) +
                  ") reaches " + (cover ? pathOf(*cover) : "nothing"));
}

// Tests "key=value", "key<number" and "key>number". Gives the first fact that is otherwise.
std::optional<std::string> mismatch(engine::Node& node, const std::vector<std::string>& claims) {
    const auto facts = factsOf(node);
    for (const std::string& claim : claims) {
        // The first sign splits the claim, so a value may itself contain signs: "label=a<b" asks
        // for the label "a<b".
        const size_t sign = claim.find_first_of("=<>");
        const auto fact = facts.find(claim.substr(0, sign));
        if (sign == claim.npos || fact == facts.end()) throw Failure("cannot test " + claim);

        const std::string wanted = claim.substr(sign + 1);
        // Numbers are compared as numbers only if both sides are numbers; otherwise just "=" can
        // hold, on equal text. As facts are rounded to two decimals, equality allows for a step of
        // 0.01: a fact of 1.23 satisfies 1.24 but not 1.25.
        const auto a = numberIn(fact->second), b = numberIn(wanted);
        const bool holds = !a || !b             ? claim[sign] == '=' && fact->second == wanted
                           : claim[sign] == '<' ? *a < *b
                           : claim[sign] == '>' ? *a > *b
                                                : std::abs(*a - *b) < 0.011f;
        if (!holds) return fact->first + "=" + fact->second;
    }
    return std::nullopt;
}

// The node is looked up anew at each test, since it may appear or be replaced during the wait.
// There must be at least one claim, as the first one names the wait. A claim that cannot be tested
// throws as soon as the node is there.
void awaitFacts(Player& player, const std::string& name, const std::vector<std::string>& claims) {
    player.waitUntil(
        [&] {
            engine::Node* node = player.find(name);
            return node && !mismatch(*node, claims);
        },
        name + " " + claims.front());
}

void await(Player& player, Words& words) {
    const std::string first = words.word();
    // A single word is the name of something to touch, even if it is "label" or "no"; the special
    // forms below need a second word.
    if (words.empty()) return player.awaitTouchable(first);
    if (isTraceKind(first)) return player.awaitTrace(first, words.word());
    if (first != "label" && first != "clip" && first != "no") {
        return awaitFacts(player, first, words.rest());
    }
    const std::string name = words.word();
    if (first == "label") return awaitFacts(player, name, {"label=" + words.word()});
    if (first == "no") return player.waitUntil([&] { return !player.find(name); }, name + " to go");
    player.waitUntil([&] { return clipOfClass(player.stage().root(), name); }, "clip " + name);
}

void expect(Player& player, Words& words) {
    const bool wanted = !words.skip("no");
    const std::string first = words.word();
    // Fails when what is found differs from what is wanted, and says what was found. For "no
    // touchable door" `wanted` is false, so a touchable door fails with "it can be touched".
    const auto check = [wanted](bool found, const char* ifFound, const char* ifNot) {
        if (found != wanted) throw Failure(found ? ifFound : ifNot);
    };
    if (isTraceKind(first)) {
        check(player.tracedSinceInput(first, words.word()), "it was traced since the last input",
              "it was not traced since the last input");
    } else if (first == "clip") {
        check(clipOfClass(player.stage().root(), words.word()), "it is on the stage",
              "it is not on the stage");
    } else if (first == "touchable") {
        check(player.touchPoint(words.word()).has_value(), "it can be touched",
              "it cannot be touched");
    } else if (first == "exit") {
        check(player.host().exited, "the game has exited", "the game is running");
    } else if (!wanted) {
        // The last text is never used: here nothing is wanted, so finding nothing passes. Facts
        // after the name are not read and make `runLine` fail.
        check(player.find(first), "it is on the stage", "");
    } else if (const auto fact = mismatch(player.node(first), words.rest())) {
        throw Failure("but " + *fact);
    }
}

void show(Player& player, Words& words) {
    std::string line = words.word();
    const auto facts = factsOf(player.node(line));
    for (const std::string key : {"x", "y", "frame", "label", "hue", "visible", "clip"}) {
        line += " " + key + "=" + facts.at(key);
    }
    player.note("show", line);
}

void shot(Player& player, Words& words) {
    const std::string file = words.word();
    if (!hosts::replaceWhole(file, engine::encodePng(player.shot()))) {
        throw Failure("cannot write " + file);
    }
}

void drag(Player& player, Words& words) {
    // The two declarations are evaluated in order, so the start is read from the line before the
    // end. Only the start has to be touchable.
    const Point from = place(player, words), to = place(player, words, false);
    player.drag(from, to, words.frames());
}

void answer(Player& player, Words& words) {
    const std::string word = words.word();
    if (word != "yes" && word != "no") throw Failure("the answer is yes or no");
    player.answer(word == "yes");
}

// The transparent comparison lets `isCommand` search with a string_view without building a string.
// A function must take all the words meant for it, as `runLine` objects to leftovers.
const std::map<std::string, void (*)(Player&, Words&), std::less<>> kCommands{
    {"open", [](Player& p, Words& w) { p.open(w.word()); }},
    {"restart", [](Player& p, Words&) { p.restart(); }},
    {"wait", [](Player& p, Words& w) { p.wait(w.frames()); }},
    {"await", await},
    {"expect", expect},
    {"tap", [](Player& p, Words& w) { p.tap(place(p, w)); }},
    {"press", [](Player& p, Words& w) { p.press(place(p, w)); }},
    {"move", [](Player& p, Words& w) { p.move(place(p, w, false)); }},
    {"release", [](Player& p, Words&) { p.release(); }},
    {"drag", drag},
    {"back", [](Player& p, Words&) { p.back(); }},
    {"answer", answer},
    {"deactivate", [](Player& p, Words&) { p.setActive(false); }},
    {"activate", [](Player& p, Words&) { p.setActive(true); }},
    {"show", show},
    {"shot", shot},
    {"monkey", [](Player& p, Words& w) { monkey(p, w.frames()); }},
    {"finish", [](Player& p, Words& w) { finish(p, w.empty() ? kLevelUpButton : w.word()); }},
};

void runLine(Player& player, Words words) {
    if (words.empty()) return;
    const auto command = kCommands.find(words.word());
    if (command == kCommands.end()) throw Failure("there is no such command");
    command->second(player, words);
    // Tested after the command has run, as only the command knows how many words it takes: "back
    // twice" goes back and then fails.
    if (!words.empty()) throw Failure("too many words, from " + words.peek());
}

}  // namespace

bool isCommand(std::string_view word) {
    return kCommands.contains(word);
}

void runScript(Player& player, std::string_view script) {
    std::istringstream lines{std::string(script)};
    // Blank lines and comments count too, so the number agrees with the place in the script.
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            runLine(player, Words(line));
        } catch (const std::exception& error) {
            line.erase(0, line.find_first_not_of(' '));
            throw Failure("line " + std::to_string(number) + ": " + line + ": " + error.what() +
                          " (frame " + std::to_string(player.frame()) + ")");
        }
    }
}

}  // namespace play
