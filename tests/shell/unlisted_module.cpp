// A root bound to an entry of the movie list that cannot take it: neither builds, and each test
// that builds one passes on the compiler's words alone. The case is chosen as it is built:
//   PAST_THE_LIST an index that the list lacks
//   NO_PACK       an entry that has no pack
#include "kit/module_root.h"
#include "kit/screen.h"

namespace {

class Root : public kit::ModuleOf<Root> {
public:
    using Screens = kit::Screens<>;

    Root(shell::Shell& shell, engine::Assets assets) : ModuleOf(shell, assets) {}

private:
    void startGame() override {}
};

#if defined(PAST_THE_LIST)
constexpr auto kEntry = static_cast<shell::Movie>(shell::gamelist.size());
#else
constexpr auto kEntry = static_cast<shell::Movie>(4);
#endif

[[maybe_unused]] const auto kBound = shell::module<kEntry, Root>();

}  // namespace
