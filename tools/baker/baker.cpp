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

    const Library library;
    const Cache cache;
    Pictures pictures{cache};
    Clips clips{library, pictures};
};

}  // namespace

Folders Folders::ofThisBuild() {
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
    return {oven.finish(), names, oven.clips.slots()};
}

}  // namespace baker
