/*
 * Bakes a module's definitions into a pack: a whole pack in one call, or in another only what
 * matches some patterns. Either call makes an Oven of its own, feeds it clips and empties it with
 * finish() after the last one. A clip brings in whatever it shows, so the callers name only the
 * starting points. A whole pack is also held to a pixel limit and given its sounds, and an excerpt
 * is not.
 */
#include "tools/baker/baker.h"

#include <fnmatch.h>

#include "tools/baker/clips.h"
#include "tools/baker/sounds.h"

namespace baker {
namespace {

struct Oven {
    Oven(const Folders& folders, const std::string& module)
        : library(folders.assets, module), cache(folders.cache) {}

    engine::Pack finish() { return {.pictures = pictures.finish(), .clips = clips.finish()}; }

    // Members are built in this order, and the pictures need the cache, the clips both the library
    // and the pictures.
    const Library library;
    const Cache cache;
    Pictures pictures{cache};
    Clips clips{library, pictures};
};

// The game decodes a pack's pictures all at once, and refuses one that would not fit.
void checkPixels(const engine::Pack& pack, const std::string& module) {
    const auto pixelsOf = [](const engine::Picture& p) { return uint64_t(p.width) * p.height; };
    uint64_t pixels = 0;
    for (const engine::Picture& picture : pack.pictures) pixels += pixelsOf(picture);
    if (pixels <= engine::Pack::kMostPixels) return;
    // A sum above the limit means that there is at least one picture, so this never reads past an
    // empty list.
    const engine::Picture& largest = *std::ranges::max_element(pack.pictures, {}, pixelsOf);
    constexpr uint64_t kMega = 1 << 20;
    throw Error("the pictures of " + quote(module) + " come to " +
                std::to_string((pixels + kMega - 1) / kMega) + " Mpx, and a pack holds " +
                std::to_string(engine::Pack::kMostPixels / kMega) + " at most; the largest, " +
                quote(largest.name) + ", is " + std::to_string(largest.width) + " by " +
                std::to_string(largest.height) + " pixels");
}

}  // namespace

Folders Folders::ofThisBuild() {
    // The program's folder is the build folder, and the assets lie beside it. A program in
    // /work/build that is run from /work gets "assets" and "/work/build/bake-cache".
    const Path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {std::filesystem::proximate(build.parent_path() / "assets"), build / "bake-cache"};
}

engine::Pack bake(const Folders& folders, const std::string& module, Reach reach) {
    Oven oven(folders, module);
    for (const Definition* definition : oven.library.art().all()) {
        const bool ownClip = !definition->shared && !definition->file;
        if (ownClip || reach == Reach::all) oven.clips.add(*definition);
    }
    for (const Value& name : oven.library.uses()) oven.clips.show(name, {});

    engine::Pack pack = oven.finish();
    checkPixels(pack, module);
    pack.module = module;
    pack.build = engine::packBuild();
    pack.sounds = bakeSounds(folders.assets, module, oven.cache);
    return pack;
}

Excerpt bakeExcerpt(const Folders& folders, const std::string& module,
                    const std::vector<std::string>& patterns) {
    Oven oven(folders, module);
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        // Kept for each pattern, so that one which matches nothing but templates fails even if
        // others have matched.
        const size_t before = names.size();
        for (const Definition* definition : oven.library.art().all()) {
            const bool matches = fnmatch(pattern.c_str(), definition->name().c_str(), 0) == 0;
            if (matches && oven.clips.add(*definition)) names.push_back(definition->name());
        }
        if (names.size() == before) {
            throw Error("no picture or clip matches " + quote(pattern) +
                        " (templates do not count)");
        }
    }
    // Braces evaluate from left to right: finish() has taken the timelines by the time the slots
    // are read, but it leaves those alone.
    return {oven.finish(), names, oven.clips.slots()};
}

}  // namespace baker
