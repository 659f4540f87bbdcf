/*
 * Runs the thief's visits as chains of clips, each row naming the clip that follows. tick()
 * watches three waits: one for his first entry, one for his leaving and one for his next trick,
 * which callThiefF() chooses. On set frames his clips make Vinka answer through Reactions, and
 * several of her answers end by showing his exit in turn. An exit or a run past that ends in
 * `gone` restarts the trick timer, which keeps the cycle going.
 */
#include "professions/police/dressup/thief_gags.h"

#include "professions/police/dressup/dress_up.h"

namespace police {
namespace {

constexpr const char* kHolder = "thiefMC";
constexpr const char* kTeasing = "ThiefTeasing";

// The two who run past, by `Passer`: where each is, and where she looks as he does.
struct Runner {
    const char* symbol;
    const char* path;
    const char* look;
};
// Indexed by the number behind Passer, so the rows must stay in the enum's order: Passer::second
// is 1 and picks ThiefPassingLeft.
constexpr Runner kRunners[] = {
    {"ThiefPassingRight", "thief.thief2", "VinkaLookRight_Police"},
    {"ThiefPassingLeft", "thief2.thief2", "VinkaLookLeft_Police"},
};
// Either may run past as one of the other thieves.
constexpr const char* kDisguised = "thief5";
// The disguises are frames 1 to 5 of that clip; runPastInDisguise() draws one and names() asks for
// each.
constexpr int kDisguises = 5;

// For Passer::first this gives thief.thief2.thief5.
std::string disguiseOf(const Runner& runner) {
    return std::string(runner.path) + "." + kDisguised;
}

}  // namespace

ThiefGags::ThiefGags(KXPoliceProffession& screen) : screen_(screen), holder_(screen, kHolder) {
    holder_.define(thiefRoles(), *this);
    direct(screen_, passerRoles(), *this);
}

// ThiefStoling4 loops on loopCntrT_ and does not clear it, so ThiefComing7 does that on its last
// frame; otherwise a second visit would start with the passes already used up. Its step to
// ThiefNormal is on frame 31, past the loop's frame 20, and is reached only when the loop lets go.
kit::Roles<ThiefGags> ThiefGags::thiefRoles() {
    using Self = ThiefGags;
    // The time to his next trick counts from the end of his exit, not from the start of the last
    // trick.
    const auto gone = [](Self& self) { self.timer_.restart(); };
    const auto laughNowAndThen = [](Self& self) {
        // Counts first, so he laughs on passes 1, 3, 5 and so on. The count is kept between
        // visits, so a visit that follows an odd number of passes opens with a silent one.
        if (++self.loopingCntr_ % 2 == 1) self.screen_.playSound(SOUND_THIEFLAUGH_POLICE);
    };
    using kit::next;
    // clang-format off
    return {
        // His visits
        {"ThiefComing18", {{8, answerAfresh("VinkaLookAtThief_Police")}},
         8, next("ThiefNormalActivity")},
        {"ThiefNormalActivity", {{7, laughNowAndThen}}, 44, next("ThiefNormalActivity")},
        {"ThiefGoing22", {{2, SOUND_THIEFRUN_POLICE}}, 12, gone},
        {"ThiefGoing2", {}, 9, gone},

        // His tricks
        {"ThiefComing7", {{9, [](Self& self) { self.loopCntrT_ = 0; }}}, 9, next("ThiefStoling4")},
        {"ThiefStoling4",
         {{7, SOUND_THIEFTRYING_POLICE}, {20, interrupt("VinkaHitting_Police"), When::firstPass},
          {31, next("ThiefNormal")}},
         loop(20, 3, &Self::loopCntrT_).from("ani1").playingOn()},
        {"ThiefComing17", {}, 8, next(kTeasing)},
        {kTeasing, {{5, SOUND_THIEFTEASE_POLICE}, {8, answer("VinkaHitting_Police")}},
         loop(17, kForever, &Self::teases_).from("ani1")},
        {"ThiefComing8", {}, 8, next("ThiefStoling5")},
        {"ThiefStoling5", {{8, interrupt("VinkaHey_Police")}}, 28, next("ThiefNormal2")},

        // What he does with what she is given
        {"ThiefComing1", {{8, answer("VinkaHitting_Police")}}, 8, next("ThiefNormal")},
        {"ThiefComing2", {}, 8, next("ThiefNormal")},
        {"ThiefComing3", {{8, answer("VinkaHandcuffs_Police")}}, 8, next("ThiefNormal")},
        {"ThiefComing4", {}, 8, next("ThiefWow")},
        {"ThiefWow", {{7, SOUND_THIEFWOW_POLICE}}, 31, next("ThiefGoing2")},
        {"ThiefComing5", {}, 8, next("ThiefStoling2")},
        {"ThiefStoling2", {}, 28, answerAfresh("VinkaAngry_Police")},
        {"ThiefComing6", {}, 9, next("ThiefStoling3")},
        {"ThiefStoling3", {{6, interrupt("VinkaShock_G_Police")}}, 23, next("ThiefGoing2")},
    };
    // clang-format on
}

kit::Roles<ThiefGags> ThiefGags::passerRoles() {
    using Self = ThiefGags;
    // A run that Vinka's idle wait set off restarts the trick timer too, which puts his next trick
    // back.
    const auto gone = [](Self& self) { self.timer_.restart(); };
    kit::Roles<Self> roles;
    for (const Runner& runner : kRunners) {
        const std::string_view look = runner.look;
        roles.push_back(
            {runner.symbol, {{2, [look](Self& self) { self.catchHerEye(look); }}}, 17, gone});
    }
    return roles;
}

std::vector<kit::Need> ThiefGags::names() {
    std::vector<kit::Need> rows = kit::namesOf(thiefRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(passerRoles(), kit::Where::timeline));
    for (const Runner& runner : kRunners) {
        // `clipOf` asks each runner by its path: the two are `thief2` in two groups.
        rows.push_back({KXPoliceProffession::kSymbol, runner.path});
        // The reference is filled before another row is added, since growing the vector could
        // leave it dangling.
        kit::Need& disguises =
            rows.emplace_back(kit::Need{KXPoliceProffession::kSymbol, disguiseOf(runner)});
        for (int disguise = 1; disguise <= kDisguises; ++disguise)
            disguises.frames.push_back(disguise);
    }
    kit::add(rows, kit::childrenOf(KXPoliceProffession::kSymbol, {{kHolder, {}, 1, true}}));
    return rows;
}

// She answers in her own holder, which the table names for the pack.
kit::Does<ThiefGags> ThiefGags::answer(std::string_view symbol) {
    // The symbol is captured as a view, so its text must outlive the role table; the callers pass
    // literals.
    kit::Does<ThiefGags> does = [symbol](ThiefGags& self) { self.screen_.reactions.show(symbol); };
    does.shows = {std::string(symbol)};
    return does;
}

kit::Does<ThiefGags> ThiefGags::answerAfresh(std::string_view symbol) {
    kit::Does<ThiefGags> does = [symbol](ThiefGags& self) {
        // VinkaLookAtThief_Police and VinkaAngry_Police each loop for two passes on this counter,
        // so a count left by an earlier clip has to go before they start.
        self.screen_.reactions.loopCntrV = 0;
        self.screen_.reactions.show(symbol);
    };
    does.shows = {std::string(symbol)};
    return does;
}

kit::Does<ThiefGags> ThiefGags::interrupt(std::string_view symbol) {
    kit::Does<ThiefGags> does = [symbol](ThiefGags& self) {
        self.screen_.reactions.interruptWith(symbol);
    };
    does.shows = {std::string(symbol)};
    return does;
}

void ThiefGags::tick() {
    if (firstEntry_.tickOnce()) show("ThiefComing18");
    if (leaving_.tickOnce()) show("ThiefGoing22");
    // Comes last, so if another wait runs out on the same tick, a trick shown in the holder
    // replaces the clip just put there.
    if (timer_.tickOnce()) callThiefF();
}

void ThiefGags::callThiefF() {
    // A full hand leads to ThiefComing8 and leaves tricks_ alone, so the cycle below later goes on
    // where it stopped.
    if (inHand(screen_.outfit) != InHand::nothing) return show("ThiefComing8");
    // The old value picks the trick and is then raised: the first five calls give cases 0 to 4,
    // and the sixth, with 5 % 5, starts over.
    switch (tricks_++ % 5) {
        case 0: return runPastInDisguise(Passer::first);
        case 1: return show("ThiefComing7");
        case 2: return show("ThiefComing17");
        case 3: return runPastInDisguise(Passer::second);
        default: return show("ThiefComing18");
    }
}

Clip& ThiefGags::clipOf(Passer passer) const {
    return screen_.clip(kRunners[static_cast<size_t>(passer)].path);
}

void ThiefGags::runPast(Passer passer) {
    // Frame 2 carries the cue that calls catchHerEye(), so a later start would leave out both the
    // sound and her look.
    clipOf(passer).gotoAndPlay(2);
}

void ThiefGags::runPastInDisguise(Passer passer) {
    const Runner& runner = kRunners[static_cast<size_t>(passer)];
    // The disguise is set before he starts to run. A plain runPast() does not touch it, so he
    // keeps the one last drawn.
    screen_.clip(disguiseOf(runner)).gotoAndStop(screen_.randomRange(1, kDisguises));
    runPast(passer);
}

void ThiefGags::catchHerEye(std::string_view look) {
    screen_.playSound(SOUND_THIEFRUN2_POLICE);
    // The sound above plays in any case, but she turns to look only from her normal pose and
    // without the phone in her hand.
    if (screen_.reactions.isNormal() && inHand(screen_.outfit) != InHand::phone) {
        screen_.reactions.show(look);
    }
}

void ThiefGags::stopLingering() {
    // ThiefNormalActivity follows itself, so it would go on by itself. Held on frame 1, it reaches
    // neither the laugh on frame 7 nor the new round at 44.
    if (holder_.shows("ThiefNormalActivity")) holder_.clip()->gotoAndStop(1);
}

}  // namespace police
