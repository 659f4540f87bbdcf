/*
 * Translates between names made of a word, a number and a suffix and their parts, and judges
 * whether a name may stand beside such a family.
 */
#include "engine/family.h"

#include <charconv>

namespace engine {

std::optional<Family::Member> Family::of(std::string_view name) const {
    if (!name.starts_with(word)) return std::nullopt;
    name.remove_prefix(word.size());
    // A first digit of 1 to 9 rules out 0, a sign and leading zeros, so a number has one spelling,
    // the one that name() writes.
    if (name.empty() || name[0] < '1' || name[0] > '9') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || number > count) return std::nullopt;
    const std::string_view rest = name.substr(end - name.data());
    for (size_t suffix = 0; suffix < suffixes.size(); ++suffix) {
        if (rest == suffixes[suffix]) return Member{number, suffix};
    }
    return std::nullopt;
}

std::string Family::name(int number, size_t suffix) const {
    return std::string(word) + std::to_string(number) + std::string(suffixes[suffix]);
}

std::vector<std::string> Family::names() const {
    std::vector<std::string> all;
    for (int number = 1; number <= count; ++number) {
        for (size_t suffix = 0; suffix < suffixes.size(); ++suffix)
            all.push_back(name(number, suffix));
    }
    return all;
}

bool Family::allows(std::string_view name) const {
    // With no `words` given, the family's own word is the prefix it claims. A name outside the
    // claimed prefixes passes; one inside must be a member or one of `others`.
    bool claimed = words.empty() && name.starts_with(word);
    for (const std::string_view prefix : words) claimed = claimed || name.starts_with(prefix);
    if (!claimed || of(name)) return true;
    for (const std::string_view other : others) {
        if (name == other) return true;
    }
    return false;
}

}  // namespace engine
