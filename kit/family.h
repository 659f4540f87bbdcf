#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace kit {

inline constexpr std::string_view kPlainName[] = {""};

// Layers that code tells apart by their names: a word, a number from 1 to `count`, and one of the
// suffixes, "dress2_1". Taking a name apart never gives a number that code cannot serve.
struct Family {
    std::string_view word;
    int count;
    std::span<const std::string_view> suffixes = kPlainName;

    struct Member {
        int number;
        size_t suffix;  // of `suffixes`
    };

    // What that name is of the family, if it is one: a number without a leading zero, within
    // the count, and a suffix of the family's.
    std::optional<Member> of(std::string_view name) const;
    std::string name(int number, size_t suffix = 0) const;
    std::vector<std::string> names() const;

    // The row that keeps a pack from holding in `clip`, or in any clip inside it, a layer that
    // starts with one of `words` (the family's own word, by default) and is none of its members
    // or of `others`: a pack that does fails to load, instead of a tap on it in play.
    engine::Need only(std::string clip, std::vector<std::string> others = {},
                      std::vector<std::string> words = {}) const;
};

}  // namespace kit
