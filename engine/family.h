#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace engine {

inline constexpr std::string_view kPlainName[] = {""};

// Layers that code tells apart by their names: a word, a number from 1 to `count`, and one of the
// suffixes, "dress2_1". Taking a name apart never gives a number that code cannot serve.
struct Family {
    std::string_view word;
    int count;
    std::span<const std::string_view> suffixes = kPlainName;
    // What the load check also lets through: layers that code serves apart from the family, and
    // the words that only the family may start with, if not the family's own.
    std::span<const std::string_view> others = {};
    std::span<const std::string_view> words = {};

    struct Member {
        int number;
        size_t suffix;  // of `suffixes`
    };

    // What that name is of the family, if it is one: a number without a leading zero, within
    // the count, and a suffix of the family's.
    std::optional<Member> of(std::string_view name) const;
    std::string name(int number, size_t suffix = 0) const;
    std::vector<std::string> names() const;
    // Whether a pack may hold a layer of that name where code takes the family apart: it starts
    // with none of the words, or it is a member or one of the others.
    bool allows(std::string_view name) const;
    // The row that keeps a pack from holding in `clip`, or in any clip inside it, a layer that
    // the family does not allow: a pack that does fails to load, instead of a tap on it in play.
    // The row points at this family, which outlives it: families are constants.
    Need only(std::string clip) const { return {.clip = std::move(clip), .family = this}; }
};

}  // namespace engine
