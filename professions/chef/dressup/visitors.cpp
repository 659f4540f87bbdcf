/*
 * Sends visitors across the dress-up screen and has Vinka answer them. callOtherChars draws one
 * and starts his clip, and from there the role table times his sounds, her answers and his exit by
 * frame. When a visit ends, the wait shared with the screen is restarted, which makes room for the
 * next one.
 */
#include "professions/chef/dressup/visitors.h"

#include "professions/chef/sounds.h"

namespace chef {
namespace {

// Each comes in from frame 2 of his clip on the screen.
constexpr char kZido[] = "zido";
constexpr char kDizi[] = "dizi";
constexpr std::string_view kVisitors[] = {kZido, "bunny", "rorir", kDizi};
constexpr char kZidoLeaves[] = "goAway";
constexpr char kDiziCrawls[] = "crawl";

}  // namespace

Visitors::Visitors(kit::DressUpScreen& screen, kit::Wait& waiting)
    : screen_(screen),
      waiting_(waiting),
      otherChars_(std::vector(std::begin(kVisitors), std::end(kVisitors))) {
    kit::direct(screen, roles(), *this);
}

kit::Roles<Visitors> Visitors::roles() {
    const auto gone = [](Visitors& self) { self.waiting_.restart(); };
    const auto laughDown = answer("VinkaChefLaughDownAtDizi_Chef");
    // Cuts off the laugh that began on frame 19, so that it does not go on while he leaves.
    const auto zidoLeaves = [](Visitors& self) {
        self.screen_.stopSound(SOUND_ZIDO_LAUGH);
        self.screen_.clip(kZido).gotoAndPlay(kZidoLeaves);
    };
    // Stops Dizi's clip at his laugh. diziCrawls, the ending of "DiziLaughs", sends it on again
    // from the crawl label.
    const auto diziStops = [](Visitors& self) { self.screen_.clip(kDizi).stop(); };
    const auto diziCrawls = [](Visitors& self) {
        self.screen_.clip(kDizi).gotoAndPlay(kDiziCrawls);
    };
    // clang-format off
    return {
        {"ZidoVisits",  {{19, SOUND_ZIDO_LAUGH}, {20, answer("VinkaChefLookSayOhMyZido_Chef", SOUND_OH_MY_ZIZI)}, {39, zidoLeaves}}, 73, gone},
        {"BunnyVisits", {{13, SOUND_BUNNY_LAUGH}, {24, answer("VinkaChefSayNoToBunny_Chef", SOUND_NO)}},                             51, gone},
        {"RorirVisits", {{10, SOUND_DOG_BARK}, {10, laughDown}, {25, answer("VinkaChefScard_Chef")}},                                96, gone},
        {"DiziVisits",  {{9, laughDown}, {15, diziStops}, {15, SOUND_DIZI_LAUGH}, {16, answer("VinkaChefLookAtDizi_Chef")}},         42, gone},
        {"DiziLaughs",  {}, kit::loop(7, 2, &Visitors::diziCnt_).from("againLaugh").resetting(), diziCrawls},
    };
    // clang-format on
}

std::vector<kit::Need> Visitors::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::timeline);
    for (const std::string_view visitor : kVisitors) {
        kit::Need& row = rows.emplace_back(kit::Need{screen, std::string(visitor), {2}});
        // Zido and Dizi are also sent to a label of their own, so their clips must have it besides
        // frame 2.
        if (visitor == kZido) row.frames.push_back(kZidoLeaves);
        if (visitor == kDizi) row.frames.push_back(kDiziCrawls);
    }
    return rows;
}

// endGame is tested when the frame is reached, not when the table is built. The action keeps the
// clip as a view, so the text passed in must outlive the table, as the literals in roles() do.
kit::Does<Visitors> Visitors::answer(std::string_view clip, kit::SoundId line) {
    kit::Does<Visitors> does = [clip, line](Visitors& self) {
        if (self.screen_.endGame) return;
        self.screen_.playSound(line);
        self.screen_.vinka.show(clip);
    };
    // The label cannot be read out of the lambda, so it is recorded beside it.
    does.shows = {std::string(clip)};
    return does;
}

void Visitors::callOtherChars() {
    screen_.clip(otherChars_.draw(screen_.random())).gotoAndPlay(2);
}

}  // namespace chef
