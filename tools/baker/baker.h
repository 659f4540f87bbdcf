#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/pack.h"
#include "tools/baker/error.h"
#include "tools/baker/files.h"

namespace baker {

struct Folders {
    Path assets;
    Path cache;

    // Those of the checkout in whose build folder this program lies.
    static Folders ofThisBuild();
};

enum class Reach {
    module,  // the module's own clips, what it `uses`, and whatever those show
    all,     // every picture and clip as well, the shared ones too
};

// Both throw an Error at the first fault in the sources.
engine::Pack bake(const Folders& folders, const std::string& module, Reach reach = Reach::module);

struct Excerpt {
    engine::Pack pack;                         // without sounds
    std::vector<std::string> names;            // those that matched, in the order asked for
    std::map<std::string, std::string> slots;  // of the clips that show a wardrobe slot
};

// Only the pictures and clips whose names match, with `*` and `?` as in a shell.
Excerpt bakeExcerpt(const Folders& folders, const std::string& module,
                    const std::vector<std::string>& patterns);

}  // namespace baker
