/*
 * Runs the artist's dressing room, from Vinka's greeting to a closing scene with the dog. Worn
 * items may draw a reaction from a table, and a wait brings idle expressions in a fixed turn;
 * these clips lead back to her normal pose through their roles. onDone() starts the closing chain,
 * in which the endings of Vinka's and the dog's clips call each other, until endTheGame() opens
 * the tool choice. Swaps of her clip cut the sound effects and restart the idle wait, so the order
 * of show() and playSound() matters.
 */
#include "professions/artist/artist_profession.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

using kit::Slot;
using kit::When;

std::string pose(std::string_view name) {
    return "Vinka" + std::string(name) + "_Dressup_Artist";
}

// Both names() and the constructor call this, so the names asked of the pack match what the screen
// is built with.
kit::DressUpScreen::Setup setup() {
    return {
        .categories = {{Slot::dress, "Dress_Artist"},
                       {Slot::top, "Top_Artist"},
                       {Slot::bottom, "Bottom_Artist"},
                       {Slot::hair, "Hair_Artist"},
                       {Slot::shoes, "Shoes_Artist"},
                       {Slot::cap, "Cap_Artist"}},
        .start = {{Slot::dress, "blank"},
                  {Slot::top, "default"},
                  {Slot::bottom, "default"},
                  {Slot::hair, "default"},
                  {Slot::shoes, "default"},
                  {Slot::cap, "blank"}},
        .buttonsAppear = SOUND_SIDEICONSAPPEAR,
        .panelAppear = SOUND_PANNELAPPEAR,
        .gentleThrow = false,
        .cameraButton = {.shakeSound = SOUND_SHAKING_ARTIST},
        .waysOut = {"btnHome", "btnSelection"},
    };
}

// A draw beyond the poses brings no reaction.
struct Reactions {
    Slot slot;
    std::vector<std::string_view> poses;
    // The draw runs from 1 to this number for a plain item, and to variantDraw for a variant. With
    // four poses, 5 leaves one draw in five without a reaction, while 4 makes each draw give one.
    int plainDraw;
    int variantDraw;
};

const Reactions kReactions[] = {
    {Slot::shoes, {"Thumbsup", "Nice", "Awesome", "No"}, 5, 5},
    {Slot::hair, {"Awesome", "LoveIt", "Kiss", "No", "HereThere"}, 6, 6},
    {Slot::top, {"LookAtDress", "Surprise", "No", "Awesome"}, 5, 4},
    {Slot::bottom, {"Awesome", "Nice", "Thumbsup", "No"}, 5, 4},
    {Slot::cap, {"HereThere", "Thanku", "Awesome", "No"}, 5, 5},
    {Slot::dress, {"LookAtDress", "Surprise", "No", "Awesome"}, 4, 5},
};

constexpr std::string_view kIdleRotation[] = {"Knock", "Waiting", "DressMeUp", "Hurryup"};
constexpr char kDogNormal[] = "DogNormal_Dressup_Artist";

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> ArtistProfession::names() {
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    kit::add(rows, kit::namesOf(dogRoles(), kit::Where::holder));
    kit::add(rows, kit::childrenOf(kSymbol, {{"dogMC", {}, 1, true}}));
    return rows;
}

ArtistProfession::ArtistProfession(ArtistDressup& root)
    : DressUpScreen(root, kSymbol, setup()), artist_(root), dog_(*this, "dogMC") {
    // The roles come before the first show(), so that they are in force from her first clip on.
    vinka.define(vinkaRoles(), *this);
    dog_.define(dogRoles(), *this);
    vinka.show(pose("Normal"));
    onFrame([this] { onEnter(); });
}

kit::Roles<ArtistProfession> ArtistProfession::vinkaRoles() {
    using Self = ArtistProfession;
    // The looping poses share loopCntrV_, so a loop has to leave it ready for the next: Hi makes 2
    // passes at frame 9, Waiting 4 at frame 13.
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Self::loopCntrV_).resetting();
    };
    const kit::OneOf praise{SOUND_PERFECT, SOUND_GOODCHOICE, SOUND_PROPER, SOUND_LOVEDIT,
                            SOUND_BEAUTIFUL};
    const kit::Next rest = kit::next(pose("Normal"));
    // The buttons appear when the greeting ends.
    const auto greeted = [](Self& self) {
        self.appearBtns();
        self.vinka.show(pose("Normal"));
    };
    // The dog's holder has been hidden until now. His entry runs to frame 11 and then, through
    // letsGo, sends Vinka on to the beach clip.
    const auto dogComes = [](Self& self) {
        self.dog_.place().visible = true;
        self.dog_.show("DogEntry4_Dressup_Artist");
        self.vinka.show(pose("Normal"));
    };
    const auto bothRejoice = [](Self& self) {
        self.dog_.show("DogJump2_Dressup_Artist");
        // The closing laugh counts in the same field but without resetting(), so the count is
        // cleared by hand; a leftover would shorten its 8 passes.
        self.loopCntrV_ = 0;
        self.vinka.show("VinkaEndLaugh_Artist");
        self.playSound(SOUND_DOGSNIFF);  // again: her swap has cut it
    };
    // clang-format off
    return {
        {pose("Hi"),          {{3, SOUND_HI, When::firstPass}},                  passes(9, 2),  greeted},
        {pose("Knock"),       {{4, SOUND_KNOCK_KNOCK}, {10, SOUND_KNOCK_KNOCK}}, 13,            rest},
        {pose("Waiting"),     {{2, SOUND_HUMMING, When::firstPass}},             passes(13, 4), rest},
        {pose("DressMeUp"),   {{4, SOUND_PLEASEDRESSMEUP}},                      55,            rest},
        {pose("Hurryup"),     {{10, kit::OneOf{SOUND_HURRYUP, SOUND_BEQUICK}}},  33,            rest},
        {pose("Thumbsup"),    {{3, praise}},                                     26,            rest},
        {pose("Awesome"),     {{2, praise}},                                     31,            rest},
        {pose("LookAtDress"), {{13, praise}},                                    40,            rest},
        {pose("Nice"),        {{2, SOUND_NICE, When::firstPass}},                passes(7, 4),  rest},
        {pose("No"),          {{2, SOUND_NO, When::firstPass}},                  passes(8, 3),  rest},
        {pose("Surprise"),    {{2, SOUND_VINKAEXCITED, When::firstPass}},        passes(8, 4),  rest},
        {pose("Kiss"),        {{6, SOUND_KISS}},                                 19,            rest},
        {pose("LoveIt"),      {{6, SOUND_KISS}, {18, SOUND_LOVEDIT}},            35,            rest},
        {pose("HereThere"),   {{3, SOUND_HERETHERE}},                            40,            rest},
        {pose("Thanku"),      {{13, SOUND_THANKU}},                              29,            rest},

        // The closing scene
        {"VinkaThankuForDressup_Artist", {{7, SOUND_THANKUFORDRESSING}}, 51, dogComes},
        {"VinkaGoToBeach_Artist", {{4, SOUND_LETSGO}}, 86, bothRejoice},
        {"VinkaEndLaugh_Artist",
         {{2, SOUND_LAUGH, When::firstPass}},
         kit::loop(8, 8, &Self::loopCntrV_),
         &Self::endTheGame},
    };
    // clang-format on
}

kit::Roles<ArtistProfession> ArtistProfession::dogRoles() {
    using Self = ArtistProfession;
    // The end of the dog's run moves Vinka on, so the closing scene hangs on his clip as well as
    // on hers.
    const auto letsGo = [](Self& self) {
        self.vinka.show("VinkaGoToBeach_Artist");
        self.dog_.show(kDogNormal);
    };
    return {
        {"DogEntry4_Dressup_Artist", {}, 11, letsGo},
        {"DogJump2_Dressup_Artist", {{2, SOUND_DOGSNIFF}}, 43, kit::next(kDogNormal)},
    };
}

void ArtistProfession::onEnter() {
    // Once endGame is set, the camera button, the greeting and the idle turn all stand still.
    if (endGame) return;
    cameraButton.tick();
    if (greeting_.tickOnce()) vinka.show(pose("Hi"));
    // The count goes up with each idle shown and wraps by the remainder: the fourth is Hurryup,
    // the fifth is Knock again.
    if (idle_.tickOnce()) vinka.show(pose(kIdleRotation[idlesShown_++ % std::size(kIdleRotation)]));
}

// A sound that should be heard with a new pose must start after show(), or this cuts it.
// Restarting the wait keeps an idle expression from breaking in soon after the new clip.
void ArtistProfession::onSwap() {
    sounds().stopAllSoundEffects();
    idle_.restart();
}

void ArtistProfession::onItem(const kit::Item& item) {
    outfit.wear(item);
    setDressup();
    // The idle wait is off while a reaction is drawn, except for shoes. If a pose is then shown,
    // onSwap() restarts it.
    if (item.slot != Slot::shoes) idle_.on = false;

    for (const Reactions& row : kReactions) {
        if (row.slot != item.slot) continue;
        // Taking 1 away turns the draw into an index. A plain top draws 1 to 5, and a 5 becomes 4,
        // which is past its four poses, so nothing is shown; a variant top draws 1 to 4 and stays
        // inside.
        const size_t drawn = randomRange(1, item.isVariant() ? row.variantDraw : row.plainDraw) - 1;
        // She reacts just when she is in her normal pose, so quick changes of clothes do not cut a
        // reaction short. The item is worn either way.
        if (drawn < row.poses.size() && vinka.shows(pose("Normal")))
            vinka.show(pose(row.poses[drawn]));
    }
}

void ArtistProfession::onRandom() {
    playSound(SOUND_CLICK);
    wearRandomOutfit();
    // Whatever pose she was in is broken off, and she is at rest for the next item.
    vinka.show(pose("Normal"));
}

void ArtistProfession::onReset() {
    playSound(SOUND_CLICK);
    wearStartOutfit();
    vinka.show(pose("Normal"));
}

void ArtistProfession::onDone() {
    // The root gets the outfit here, before the closing scene, because the later screens read it
    // from there.
    artist_.outfit = outfit;
    dog_.show(kDogNormal);  // his holder is hidden until he runs in
    playSound(SOUND_CLICK);
    vinka.show("VinkaThankuForDressup_Artist");
}

void ArtistProfession::endTheGame() {
    dog_.show(kDogNormal);
    vinka.show(pose("Normal"));
    // This comes last, as it leaves the present screen for the tool choice.
    artist_.createToolSelection();
}

}  // namespace artist
