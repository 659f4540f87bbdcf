#include "professions/chef/dressup/visitors.h"

#include "professions/chef/sounds.h"

namespace chef {

Visitors::Visitors(kit::DressUpScreen& screen, kit::Wait& waiting)
    : screen_(screen), waiting_(waiting) {
    kit::direct(screen, roles(), *this);
}

kit::Roles<Visitors> Visitors::roles() {
    const auto gone = [](Visitors& self) { self.waiting_.restart(); };
    const auto laughDown = answer("VinkaChefLaughDownAtDizi_Chef");
    const auto zidoLeaves = [](Visitors& self) {
        self.screen_.stopSound(SOUND_ZIDO_LAUGH);
        self.screen_.clip("zido").gotoAndPlay("goAway");
    };
    const auto diziStops = [](Visitors& self) { self.screen_.clip("dizi").stop(); };
    const auto diziCrawls = [](Visitors& self) { self.screen_.clip("dizi").gotoAndPlay("crawl"); };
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

std::vector<kit::Need> Visitors::names() {
    return kit::namesOf(roles(), kit::Where::timeline);
}

kit::Does<Visitors> Visitors::answer(std::string_view clip, kit::SoundId line) {
    kit::Does<Visitors> does = [clip, line](Visitors& self) {
        if (self.screen_.endGame) return;
        self.screen_.playSound(line);
        self.screen_.vinka.show(clip);
    };
    does.shows = {std::string(clip)};
    return does;
}

void Visitors::callOtherChars() {
    screen_.clip(otherChars_.draw(screen_.random())).gotoAndPlay(2);
}

}  // namespace chef
