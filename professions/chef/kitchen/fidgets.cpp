/*
 * Shows a clip of impatience when the wait runs out, then returns to rest through the action that
 * the owner passed in. The owner calls start() to set the wait going, and postpone() to put its
 * count back to 0.
 */
#include "professions/chef/kitchen/fidgets.h"

#include "professions/chef/sounds.h"

namespace chef {
namespace {

constexpr char kKnock[] = "VinkaChefKnockWithoutTool_Chef";
constexpr char kBeQuick[] = "VinkaChefBeQuickWithoutTool_Chef";
constexpr char kHurryUp[] = "VinkaChefHurryUpWithoutTool_Chef";

}  // namespace

Fidgets::Fidgets(kit::Screen& screen, kit::CharacterHolder& vinka, const kit::Action& rest)
    : rest_(rest),
      waitExpressions_{{kKnock}, {kBeQuick, SOUND_BE_QUICK}, {kHurryUp, SOUND_HURRY_UP}} {
    vinka.define(roles(), *this);
    screen.onFrame([this, &screen, &vinka] {
        if (!waiting_.tick()) return;
        const Fidget drawn = waitExpressions_.draw(screen.random());
        vinka.show(drawn.clip);
        // The knock has no line here, because its sounds are timed on frames 4 and 10.
        screen.playSound(drawn.line);
    });
}

kit::Roles<Fidgets> Fidgets::roles() {
    const auto rest = [](Fidgets& self) { self.rest_(); };
    return {
        {kKnock, {{4, SOUND_KNOCK_WAITING}, {10, SOUND_KNOCK_WAITING}}, 15, rest},
        {kBeQuick, {}, kit::loop(7, 3, &Fidgets::passes_).from(3).resetting(), rest},
        {kHurryUp, {}, kit::loop(8, 3, &Fidgets::passes_).from(3).resetting(), rest},
    };
}

}  // namespace chef
