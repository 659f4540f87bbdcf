#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/pack.h"
#include "tools/baker/drawings.h"

namespace baker {

// The pictures that a pack has reached so far. They are rendered as late as possible.
class Pictures {
public:
    explicit Pictures(const Cache& cache) : cache_(cache) {}

    int add(const DrawingFile& file, const std::string& name);
    engine::Rect boundsOf(int index) { return baked(index).bounds; }
    std::vector<engine::Picture> finish();

private:
    struct Entry {
        Drawing drawing;
        std::optional<engine::Picture> picture;
    };

    const engine::Picture& baked(size_t index);

    const Cache& cache_;
    std::map<std::string, int> indices_;
    std::vector<Entry> entries_;
};

}  // namespace baker
