#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/color.h"
#include "tools/baker/baker.h"

namespace sheet {

// A label and hue for every child of that name.
struct Garment {
    std::string child;
    std::string label;
    float hue = 0;
};

struct Options {
    baker::Folders folders = baker::Folders::ofThisBuild();
    std::string module;
    std::vector<std::string> patterns;
    baker::Path out;

    int every = 0;  // 0 unless given, as are `cells` and `scale`
    int cells = 0;
    std::vector<std::string> frames;
    std::vector<Garment> outfit;
    std::vector<std::string> each;
    bool talk = false;

    float scale = 0;
    std::optional<engine::Rect> view;
    engine::Color background = engine::Color::hex(0xdfe9ee);
};

extern const char* const kUsage;

// Throws if the command line makes no sense.
Options readOptions(std::span<const std::string> words);

}  // namespace sheet
