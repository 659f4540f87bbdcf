#pragma once

#include <vector>

#include "engine/random.h"

namespace kit {

// Gives each of its things once, in random order, before it gives any again.
template <class T>
class NoRepeatBag {
public:
    NoRepeatBag(std::initializer_list<T> all) : all_(all) {}
    explicit NoRepeatBag(std::vector<T> all) : all_(std::move(all)) {}

    // Makes the first round differ from the later ones.
    void startWith(std::vector<T> first) { left_ = std::move(first); }

    T draw(engine::Random& random) {
        if (left_.empty()) left_ = all_;
        const auto place = left_.begin() + random.range(0, static_cast<int>(left_.size()) - 1);
        T drawn = std::move(*place);
        left_.erase(place);
        return drawn;
    }

private:
    std::vector<T> all_;
    std::vector<T> left_;
};

}  // namespace kit
