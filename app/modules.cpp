#include "app/game.h"

namespace app {

shell::Registry allModules() {
    return {};
}

}  // namespace app
