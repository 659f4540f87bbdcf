/*
 * Reads and builds names made of a word, a number from 1 to `count` and one of a fixed list of
 * suffixes. `of` takes such a name apart and `name` puts it together, while `names` and `only`
 * list the whole family for a check of the pack.
 */
#include "kit/family.h"

#include <charconv>

namespace kit {

// With the word "top", a count of 6 and the suffixes "" and "_1", "top3_1" gives number 3 and
// suffix index 1, while "top7", "top03" and "top3_9" give nothing.
std::optional<Family::Member> Family::of(std::string_view name) const {
    if (!name.starts_with(word)) return std::nullopt;
    name.remove_prefix(word.size());
    // Asking for 1 to 9 first refuses zero, leading zeros and a minus sign, which `from_chars`
    // would accept.
    if (name.empty() || name[0] < '1' || name[0] > '9') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || number > count) return std::nullopt;
    const std::string_view rest = name.substr(end - name.data());
    for (size_t suffix = 0; suffix < suffixes.size(); ++suffix) {
        // The whole rest must match, so a plain name passes only if the empty suffix is in the
        // list.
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

engine::Need Family::only(std::string clip, std::vector<std::string> others,
                          std::vector<std::string> words) const {
    if (words.empty()) words.push_back(std::string(word));
    std::vector<std::string> members = names();
    members.insert(members.end(), others.begin(), others.end());
    return {.clip = std::move(clip), .prefixes = std::move(words), .members = std::move(members)};
}

}  // namespace kit
