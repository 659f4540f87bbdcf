#include "professions/chef/dressup/visitors.h"

#include "professions/chef/sounds.h"

namespace chef {

Visitors::Visitors(kit::DressUpScreen& screen, kit::Wait& waiting) : screen_(screen) {
    const kit::Action gone = [&waiting] { waiting.restart(); };
    const kit::Action laughDown = answer("VinkaChefLaughDownAtDizi_Chef");
    const kit::Action zidoLeaves = [&screen] {
        screen.stopSound(SOUND_ZIDO_LAUGH);
        screen.clip("zido").gotoAndPlay("goAway");
    };
    const kit::Action diziStops = [&screen] { screen.clip("dizi").stop(); };
    const kit::Action diziCrawls = [&screen] { screen.clip("dizi").gotoAndPlay("crawl"); };
    // clang-format off
    kit::direct(screen, {
        {"ZidoVisits",  {{19, SOUND_ZIDO_LAUGH}, {20, answer("VinkaChefLookSayOhMyZido_Chef", SOUND_OH_MY_ZIZI)}, {39, zidoLeaves}}, 73, gone},
        {"BunnyVisits", {{13, SOUND_BUNNY_LAUGH}, {24, answer("VinkaChefSayNoToBunny_Chef", SOUND_NO)}},                             51, gone},
        {"RorirVisits", {{10, SOUND_DOG_BARK}, {10, laughDown}, {25, answer("VinkaChefScard_Chef")}},                                96, gone},
        {"DiziVisits",  {{9, laughDown}, {15, diziStops}, {15, SOUND_DIZI_LAUGH}, {16, answer("VinkaChefLookAtDizi_Chef")}},         42, gone},
        {"DiziLaughs",  {}, kit::loop(7, 2, diziCnt_).from("againLaugh").resetting(), diziCrawls},
    });
    // clang-format on
}

kit::Action Visitors::answer(std::string_view clip, kit::SoundId line) {
    return [this, clip, line] {
        if (screen_.endGame) return;
        screen_.playSound(line);
        screen_.vinka.show(clip);
    };
}

void Visitors::callOtherChars() {
    screen_.clip(otherChars_.draw(screen_.random())).gotoAndPlay(2);
}

}  // namespace chef
