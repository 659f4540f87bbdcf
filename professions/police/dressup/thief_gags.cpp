#include "professions/police/dressup/thief_gags.h"

#include "professions/police/dressup/dress_up.h"

namespace police {

ThiefGags::ThiefGags(KXPoliceProffession& screen) : screen_(screen), holder_(screen, "thiefMC") {
    defineVisits();
    defineTricks();
    defineItemGags();
}

void ThiefGags::defineVisits() {
    const Action gone = [this] { timer_.restart(); };
    const Action laughNowAndThen = [this] {
        if (++loopingCntr_ % 2 == 1) screen_.playSound(SOUND_THIEFLAUGH_POLICE);
    };
    const auto passing = [this](std::string_view look) -> Action {
        return [this, look] { catchHerEye(look); };
    };
    // clang-format off
    holder_.define({
        {"ThiefComing18", {{8, answerAfresh("VinkaLookAtThief_Police")}},
         8, holder_.to("ThiefNormalActivity")},
        {"ThiefNormalActivity", {{7, laughNowAndThen}}, 44, holder_.to("ThiefNormalActivity")},
        {"ThiefGoing22", {{2, SOUND_THIEFRUN_POLICE}}, 12, gone},
        {"ThiefGoing2", {}, 9, gone},
        {"ThiefComing", {}, 8, holder_.to("ThiefStoling")},
    });
    direct(screen_, {
        {"ThiefPassingRight", {{2, passing("VinkaLookRight_Police")}}, 17, gone},
        {"ThiefPassingLeft", {{2, passing("VinkaLookLeft_Police")}}, 17, gone},
    });
    // clang-format on
}

void ThiefGags::defineTricks() {
    const Action teaseOn = [this] { holder_.clip()->gotoAndPlay("ani1"); };
    // clang-format off
    holder_.define({
        {"ThiefComing7", {{9, [this] { loopCntrT_ = 0; }}}, 9, holder_.to("ThiefStoling4")},
        {"ThiefStoling4",
         {{7, SOUND_THIEFTRYING_POLICE}, {20, interrupt("VinkaHitting_Police"), When::firstPass},
          {31, holder_.to("ThiefNormal")}},
         loop(20, 3, loopCntrT_).from("ani1").playingOn()},
        {"ThiefComing17", {}, 8, holder_.to("ThiefTeasing")},
        {"ThiefTeasing", {{5, SOUND_THIEFTEASE_POLICE}, {8, answer("VinkaHitting_Police")}},
         17, teaseOn},
        {"ThiefComing8", {}, 8, holder_.to("ThiefStoling5")},
        {"ThiefStoling5", {{8, interrupt("VinkaHey_Police")}}, 28, holder_.to("ThiefNormal2")},
    });
    // clang-format on
}

void ThiefGags::defineItemGags() {
    // clang-format off
    holder_.define({
        {"ThiefComing1", {{8, answer("VinkaHitting_Police")}}, 8, holder_.to("ThiefNormal")},
        {"ThiefComing2", {}, 8, holder_.to("ThiefNormal")},
        {"ThiefComing3", {{8, answer("VinkaHandcuffs_Police")}}, 8, holder_.to("ThiefNormal")},
        {"ThiefComing4", {}, 8, holder_.to("ThiefWow")},
        {"ThiefWow", {{7, SOUND_THIEFWOW_POLICE}}, 31, holder_.to("ThiefGoing2")},
        {"ThiefComing5", {}, 8, holder_.to("ThiefStoling2")},
        {"ThiefStoling2", {}, 28, answerAfresh("VinkaAngry_Police")},
        {"ThiefComing6", {}, 9, holder_.to("ThiefStoling3")},
        {"ThiefStoling3", {{6, interrupt("VinkaShock_G_Police")}}, 23, holder_.to("ThiefGoing2")},
    });
    // clang-format on
}

Action ThiefGags::answer(std::string_view symbol) {
    return [this, symbol] { screen_.reactions.show(symbol); };
}

Action ThiefGags::answerAfresh(std::string_view symbol) {
    return [this, symbol] {
        screen_.reactions.loopCntrV = 0;
        screen_.reactions.show(symbol);
    };
}

Action ThiefGags::interrupt(std::string_view symbol) {
    return [this, symbol] { screen_.reactions.interruptWith(symbol); };
}

void ThiefGags::tick() {
    if (firstEntry_.tickOnce()) show("ThiefComing18");
    if (leaving_.tickOnce()) show("ThiefGoing22");
    if (timer_.tickOnce()) callThiefF();
}

void ThiefGags::callThiefF() {
    if (inHand(screen_.outfit) != InHand::nothing) return show("ThiefComing8");
    switch (tricks_++ % 5) {
        case 0: return runPastInDisguise(Passer::first);
        case 1: return show("ThiefComing7");
        case 2: return show("ThiefComing17");
        case 3: return runPastInDisguise(Passer::second);
        default: return show("ThiefComing18");
    }
}

Clip& ThiefGags::clipOf(Passer passer) const {
    return screen_.clip(passer == Passer::first ? "thief.thief2" : "thief2.thief2");
}

void ThiefGags::runPast(Passer passer) {
    clipOf(passer).gotoAndPlay(2);
}

void ThiefGags::runPastInDisguise(Passer passer) {
    clipOf(passer).clip("thief5").gotoAndStop(screen_.randomRange(1, 5));
    runPast(passer);
}

void ThiefGags::catchHerEye(std::string_view look) {
    screen_.playSound(SOUND_THIEFRUN2_POLICE);
    if (screen_.reactions.isNormal() && inHand(screen_.outfit) != InHand::phone) {
        screen_.reactions.show(look);
    }
}

void ThiefGags::stopLingering() {
    if (holder_.shows("ThiefNormalActivity")) holder_.clip()->gotoAndStop(1);
}

}  // namespace police
