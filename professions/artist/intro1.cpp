/*
 * Runs a scene as chains of roles, most of which name the pose that follows. When the opening wait
 * is over, offer asks for one of two pastimes; the child lifts it and presses over "hitMC", and
 * deliver starts the chain that belongs to it. Each chain ends in throwDone, which offers the
 * other pastime or, after the second throw, starts the chain of her boredom. That one ends by
 * popping up the icon whose press leads to the second intro. offered_ and thrown_ carry the state
 * from step to step.
 */
#include "professions/artist/intro1.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

using kit::When;

constexpr char kNormal[] = "VinkaNormal_Intro1_Artist";
constexpr char kTense[] = "VinkaTense_Intro1_Artist";
constexpr char kDogSleeping[] = "DogSleeping_Intro1_Artist";

// By pastime, in the order of the enum.
constexpr std::array<std::string_view, 2> kPastimes{"videoGame", "book"};

// The copy of it that the child carries.
std::string carriedCopy(std::string_view pastime) {
    return "D" + std::string(pastime);
}

// What the bubble shows of it.
std::string hintOf(std::string_view pastime) {
    return "fr_" + std::string(pastime);
}

}  // namespace

Intro1_Artist::Intro1_Artist(ArtistDressup& root) : IntroScreen(root, kSymbol, 200) {
    vinka_.define(roles(), *this);
    vinka_.show(kNormal);
    dog_.show(kDogSleeping);
    child("hitMC").takesInput = false;
    // Neither pastime can be taken before offer turns it on, and "hitMC" takes input only from the
    // lift to the delivery.
    for (const std::string_view pastime : kPastimes) child(pastime).takesInput = false;

    clip("icon1").at(2, [this] { playSound(SOUND_ICONAPPEAR); });
    clip("icon1").at(4, [this] {
        idle_.restart();
        clip("hand1").gotoAndStop(2);
    });

    onFrame([this] {
        // Only the first pastime is drawn by chance. throwDone then offers the other, so each
        // comes up once, in either order.
        if (opening_.tickOnce()) offer(randomRange(1, 2) == 1 ? Pastime::videoGame : Pastime::book);
    });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
    onClick([this](const kit::PointerEvent& event) {
        // Home does not answer while a pastime is carried. Once it does, canPick_ stays false for
        // good, so nothing can be lifted while she leaves.
        if (!event.is("btnHome") || carrier_.carried()) return;
        canPick_ = false;
        goHome(kNormal);
    });
}

kit::Roles<Intro1_Artist> Intro1_Artist::roles() {
    using Self = Intro1_Artist;
    const auto lands = [](Pastime pastime) {
        // This shows again the child that onDown hid. Its input stays off, so a pastime that was
        // thrown can be seen but not brought a second time.
        return [pastime](Self& self) { self.child(nameOf(pastime)).visible = true; };
    };
    const auto thrown = &Self::throwDone;
    const auto showIcon = [](Self& self) {
        // Playing from frame 2 sets off the cues from the constructor: the sound at 2, then the
        // idle wait and the pointing hand at 4.
        self.clip("icon1").gotoAndPlay(2);
        self.vinka_.show(kNormal);
    };
    const auto passes = IntroScreen::passes<Self>;
    const auto waitIn = IntroScreen::waitIn<Self>;
    using kit::next;
    // clang-format off
    return {
        {"VinkaVideoGame_Intro_Artist",   {},                                    7,            next("VinkaVideoGame2_Intro_Artist")},
        {"VinkaVideoGame2_Intro_Artist",  {},                                    19,           next("VinkaSadWithVideoGame_Artist")},
        {"VinkaSadWithVideoGame_Artist",  {{2, SOUND_GRRR, When::firstPass}},    passes(7, 2), next("VinkaIrritateVideoGame_Artist")},
        {"VinkaIrritateVideoGame_Artist", {},                                    passes(7, 2), next("VinkaThrowVideoGame_Artist")},
        {"VinkaThrowVideoGame_Artist",    {{2, [](Self& self) { self.stopSound(SOUND_VIDEOGAME); }}, {7, lands(Pastime::videoGame)}}, 9, thrown},

        {"VinkaReading_Intro1_Artist",    {},                                    passes(10, 2), next("VinkaTurnPage_Intro1_Artist")},
        {"VinkaTurnPage_Intro1_Artist",   {{7, SOUND_PAGEFLIP}},                 17,            next("VinkaReading2_Intro1_Artist")},
        {"VinkaReading2_Intro1_Artist",   {},                                    passes(10, 2), next("VinkaIrritateBook_Artist")},
        {"VinkaIrritateBook_Artist",      {{2, SOUND_GRRR, When::firstPass}},    passes(9, 2),  next("VinkaThrowBook_Artist")},
        {"VinkaThrowBook_Artist",         {{6, lands(Pastime::book)}},           8,             thrown},

        {"VinkaBore_Intro1_Artist",       {},                                        passes(7, 2), next("VinkaBoreTalking_Artist")},
        {"VinkaBoreTalking_Artist",       {{2, SOUND_IAMBORED, When::firstPass}},    passes(7, 6), next("VinkaThink_Intro1_Artist")},
        {"VinkaThink_Intro1_Artist",      {},                                        passes(9, 2), next("VinkaGotIdea_Artist")},
        {"VinkaGotIdea_Artist",           {{7, SOUND_IWILLCREATE, When::firstPass}}, passes(15, 7).from("loop"), showIcon},

        {"VinkaWaiting1_Intro1_Artist",   {{2, SOUND_HUMMING, When::firstPass}},           passes(13, 2), waitIn(kNormal)},
        {"VinkaWaiting2_Intro1_Artist",   {{4, SOUND_KNOCKKNOCK}, {10, SOUND_KNOCKKNOCK}}, 13,            waitIn(kNormal)},
    };
    // clang-format on
}

std::vector<kit::Need> Intro1_Artist::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::holder);
    // These poses are shown straight from code and have no role, so namesOf cannot report them.
    for (const char* shown : {kNormal, kTense, kDogSleeping}) rows.push_back({shown, "", {2}});
    std::vector<kit::Child> children = {
        {"hitMC", {}, 1, true}, {"icon1", {2, 4}}, {"hand1", {2}}, {"btnHome", {}, 1, true}};
    // The icon's button is there once it pops up.
    rows.push_back({.clip = kSymbol, .child = "icon1.hitIcon", .anyChild = true, .sentTo = {2}});
    // One pastime needs three names: for "book" they are the child "book", the carried copy
    // "Dbook" and the bubble's "fr_book".
    std::vector<engine::Frame> hints;
    for (const std::string_view pastime : kPastimes) {
        children.push_back({std::string(pastime), {}, 1, true});
        children.push_back({carriedCopy(pastime), {}, 1, true});
        hints.push_back(hintOf(pastime));
    }
    kit::add(rows, kit::childrenOf(kSymbol, std::move(children)));
    kit::add(rows, IntroScreen::names(kSymbol, std::move(hints)));
    return rows;
}

std::string_view Intro1_Artist::nameOf(Pastime pastime) {
    return kPastimes[static_cast<size_t>(pastime)];
}

void Intro1_Artist::offer(Pastime pastime) {
    offered_ = pastime;
    child(nameOf(pastime)).takesInput = true;
    showBubble(hintOf(nameOf(pastime)));
}

void Intro1_Artist::onDown(const kit::PointerEvent& event) {
    // A press while carrying is first tried as a delivery, and away from "hitMC" the pastime stays
    // in hand. Either way the same press goes on to the tests below.
    if (carrier_.carried() && carrier_.isOver("hitMC")) deliver();

    const std::string& name = event.name();
    if (event.is("hitIcon")) return artist_.createIntro2();
    const bool pastime = std::any_of(kPastimes.begin(), kPastimes.end(),
                                     [&](std::string_view one) { return event.is(one); });
    if (pastime && canPick_ && !carrier_.carried()) {
        // Input goes off along with the sight of it, and offer is the only place that turns it on.
        event.target.visible = event.target.takesInput = false;
        carrier_.lift(child(carriedCopy(name)));
        child("hitMC").takesInput = true;
    }
}

void Intro1_Artist::deliver() {
    child("hitMC").takesInput = false;
    carrier_.putDown();
    hideBubble();
    // Only the offered pastime ever takes input, so offered_ also tells which one was in hand.
    if (offered_ == Pastime::book) return vinka_.show("VinkaReading_Intro1_Artist");
    vinka_.show("VinkaVideoGame_Intro_Artist");
    // The game's sound goes on through several poses, until the throwing role stops it at its
    // frame 2.
    playSound(SOUND_VIDEOGAME);
}

void Intro1_Artist::throwDone() {
    // Say the book was offered first: its throw makes the count 1 and the video game is offered.
    // The throw of that makes it 2, the bubble is removed and no further offer is made.
    if (++thrown_ == 2) {
        child("bubbleV").remove();
        return vinka_.show("VinkaBore_Intro1_Artist");
    }
    offer(offered_ == Pastime::book ? Pastime::videoGame : Pastime::book);
    // She holds this pose, which leads to no other, until the next delivery.
    vinka_.show(kTense);
}

void Intro1_Artist::randomExpression() {
    vinka_.show(randomRange(1, 2) == 1 ? "VinkaWaiting1_Intro1_Artist"
                                       : "VinkaWaiting2_Intro1_Artist");
}

}  // namespace artist
