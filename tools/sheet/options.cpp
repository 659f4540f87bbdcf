/*
 * Turns the words of the command line into Options, or throws a baker::Error whose message says
 * what was expected. Words that start with two dashes are options, and the rest are operands whose
 * meaning depends on their order. readOptions handles the two flags itself and passes each other
 * option with the word after it to setOption, which uses the small parsers above it for lists,
 * numbers, garments, rectangles and colours.
 */
#include "tools/sheet/options.h"

#include <sstream>

#include "tools/baker/value.h"

namespace sheet {

const char* const kUsage = R"(usage: vinka-sheet [OPTION]... MODULE NAME... OUT.png
Bakes those pictures and clips of assets/MODULE (or cast, or common) and draws them on one sheet.
Each clip is a film strip in a row of its own. Names with * make a contact sheet, a cell for each.

  --cells N          N frames of each clip, evenly spread
  --every N          every Nth frame
  --frame F,...      just these frames or labels
  --wear CHILD=LABEL[:HUE],...
                     sends every child of that name to the label, and with it the other pieces of
                     its wardrobe slot: --wear topMC=fr_top1:180,capMC=fr_cap2
  --each CHILD,...   a cell for each label of that child
  --talk             mouths move
  --scale S          pixels to the unit; unless said, whatever fits a screen
  --stage            shows exactly the stage, not all that is drawn
  --view X,Y,W,H     shows exactly that
  --on RRGGBB        the colour behind, or white or black
  --assets DIR       where the modules' folders are
)";

namespace {

using baker::Error;
using baker::quote;

// Empty text gives no parts, and a separator at the very end adds none, but one in the middle
// does: "a,,b" gives "a", "" and "b".
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

float numberOf(const std::string& word) {
    return baker::Value().makeScalar(word).number();
}

Garment garmentOf(const std::string& word) {
    const size_t equals = word.find('='), colon = word.find(':');
    if (equals == word.npos) throw Error("expected CHILD=LABEL, found " + quote(word));
    // Without a colon the length passed to substr is far too large, and substr stops at the end of
    // the word. So topMC=fr_top1:180 gives the label fr_top1 and hue 180, while capMC=fr_cap2
    // gives fr_cap2 and hue 0.
    return {word.substr(0, equals), word.substr(equals + 1, colon - equals - 1),
            colon == word.npos ? 0 : numberOf(word.substr(colon + 1))};
}

engine::Rect rectOf(const std::string& word) {
    const std::vector<std::string> parts = split(word, ',');
    if (parts.size() != 4) throw Error("expected X,Y,W,H, found " + quote(word));
    return {numberOf(parts[0]), numberOf(parts[1]), numberOf(parts[2]), numberOf(parts[3])};
}

engine::Color colorOf(const std::string& word) {
    if (word == "white") return {1, 1, 1};
    if (word == "black") return {0, 0, 0};
    // The bool counts as 0 or 1, so this drops one leading # if there is one.
    const std::string digits = word.substr(word.starts_with('#'));
    // Checked before std::stoul, which would otherwise accept a sign or a 0x prefix, stop quietly
    // at the first bad digit, or throw an error of its own.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw Error("expected RRGGBB, found " + quote(word));
    }
    return engine::Color::hex(std::stoul(digits, nullptr, 16));
}

void setOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--cells") {
        // The floor of 1 keeps 0 free to mean that the option was not given. The fraction is
        // dropped when stored as an int, so 2.9 becomes 2. The same holds for --every.
        options.cells = std::max(1.f, numberOf(value));
    } else if (name == "--every") {
        options.every = std::max(1.f, numberOf(value));
    } else if (name == "--frame") {
        options.frames = split(value, ',');
    } else if (name == "--wear") {
        // Garments add up over repeated --wear options, whereas giving any other option here again
        // replaces its earlier value.
        for (const std::string& word : split(value, ',')) options.outfit.push_back(garmentOf(word));
    } else if (name == "--each") {
        options.each = split(value, ',');
    } else if (name == "--scale") {
        options.scale = numberOf(value);
    } else if (name == "--view") {
        options.view = rectOf(value);
    } else if (name == "--on") {
        options.background = colorOf(value);
    } else if (name == "--assets") {
        options.folders.assets = value;
    } else {
        throw Error("unknown option " + name + "\n" + kUsage);
    }
}

}  // namespace

Options readOptions(std::span<const std::string> words) {
    Options options;
    std::vector<std::string> operands;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            operands.push_back(*word);
        } else if (*word == "--talk") {
            options.talk = true;
        } else if (*word == "--stage") {
            // Shares its field with --view, so the later of the two on the command line wins.
            options.view = engine::kStage;
        } else {
            const std::string& name = *word;
            // The next word is taken as the value whatever it looks like, even if it starts with
            // dashes. The reference to the name stays good because it refers to the string, not to
            // the iterator.
            if (++word == words.end()) throw Error(name + " needs a value");
            setOption(options, name, *word);
        }
    }
    // Three is the least that works: the module, one name and the output file. Everything between
    // the first and the last operand is a name.
    if (operands.size() < 3 || !operands.back().ends_with(".png")) throw Error(kUsage);
    options.module = operands.front();
    options.patterns.assign(operands.begin() + 1, operands.end() - 1);
    options.out = operands.back();
    return options;
}

}  // namespace sheet
