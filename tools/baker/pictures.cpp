/*
 * Gives each picture name an index and renders its drawing once, either when its bounds are asked
 * for or in finish, which shares out the rest among threads.
 */
#include "tools/baker/pictures.h"

#include <atomic>
#include <future>

#include "tools/baker/raster.h"

namespace baker {
namespace {

constexpr int kThreads = 4;

}  // namespace

// A name seen before returns its old index, and the file is then not looked at.
int Pictures::add(const DrawingFile& file, const std::string& name) {
    const auto [place, isNew] = indices_.emplace(name, entries_.size());
    if (isNew) entries_.push_back({file.drawing(name)});
    return place->second;
}

std::vector<engine::Picture> Pictures::finish() {
    // The counter hands each index to one thread only, so baked needs no lock as long as entries_
    // does not grow meanwhile.
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int count = 0; count < kThreads; ++count) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < entries_.size();) baked(index);
        }));
    }
    // get passes on an exception thrown in a worker.
    for (auto& worker : workers) worker.get();

    std::vector<engine::Picture> pictures;
    // Moves the pictures out, so finish is the last call.
    for (Entry& entry : entries_) pictures.push_back(std::move(*entry.picture));
    return pictures;
}

const engine::Picture& Pictures::baked(size_t index) {
    Entry& entry = entries_[index];
    if (!entry.picture) {
        const Drawing& drawing = entry.drawing;
        const auto make = [&] { return engine::Pack{.pictures = {rasterise(drawing)}}; };
        // The cache key leaves out the name, so equal drawings can share a result; the name is
        // therefore set afterwards.
        entry.picture = cache_.fetch(drawing.attributes + drawing.content, make).pictures.at(0);
        entry.picture->name = drawing.name;
    }
    return *entry.picture;
}

}  // namespace baker
