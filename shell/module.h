#pragma once

#include <map>
#include <string>

#include "engine/clip.h"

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
// By the name in the movie list.
using Registry = std::map<std::string_view, ModuleFactory>;

template <class Root>
engine::Owned<ModuleContract> create(Shell& shell, engine::Assets assets) {
    return engine::make<Root>(shell, assets);
}

}  // namespace shell
