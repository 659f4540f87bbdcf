#pragma once

#include <map>
#include <string>

#include "engine/clip.h"
#include "shell/movie_list.h"

namespace shell {

class Shell;

// All that the shell knows of a content module. Every visit has a new one.
class ModuleContract : public engine::Node {
public:
    using Node::Node;

    // While set, the back key is ignored.
    bool TRANSITION_IS_PLAYING = false;

    // At the start, in this order.
    virtual void Main() = 0;
    virtual void setPortal(const std::string& storeCode) = 0;

    // At the teardown, in this order.
    virtual void removeListeners() = 0;
    virtual void clearGraphics() = 0;
    virtual void stopAllSounds() = 0;

    virtual void onBackPressed_Game() = 0;
    // Each comes after the shell has set `templateActive`.
    virtual void handleActive() = 0;
    virtual void handleDeactive() = 0;
};

using ModuleFactory = engine::Owned<ModuleContract> (*)(Shell&, engine::Assets);
// By its entry of the movie list, which names the module, its pack and its `GameState`.
using Registry = std::map<Movie, ModuleFactory>;

template <class Root>
engine::Owned<ModuleContract> create(Shell& shell, engine::Assets assets) {
    return engine::make<Root>(shell, assets);
}

// A module of the game, as `app/modules.cpp` lists it. One that the movie list lacks does not
// build, and the error names its root.
template <Movie movie, class Root>
Registry::value_type module() {
    static_assert(static_cast<size_t>(movie) < gamelist.size(),
                  "the module's entry is missing from gamelist in shell/movie_list.h");
    static_assert(static_cast<size_t>(movie) >= gamelist.size() || !entryOf(movie).pack.empty(),
                  "the module's entry in gamelist has no pack");
    return {movie, create<Root>};
}

}  // namespace shell
