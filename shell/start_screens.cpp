/*
 * Leads from launch to the menu: the splash gives way to the preloader on a timer, and the
 * preloader's button loads the first module. Each names() lists what its screen asks of the pack
 * by name, so a change to one needs the same change in the other.
 */
#include "shell/start_screens.h"

#include "shell/shell.h"

namespace shell {

using engine::Ease;
using engine::Need;

constexpr SoundId SOUND_ORVANTA{"SOUND_ORVANTA"};

namespace {

constexpr int kJingle = 6;

constexpr char kLogo[] = "logo";
// The bar fills by frame 12 of its animation, and then its two parts play on.
constexpr char kAnimation[] = "bar";
constexpr int kFilled = 12;
constexpr std::array kParts{"bar.bar1", "bar.bar"};
constexpr char kDance[] = "PreloaderDance";
constexpr int kDanceEnd = 150;
// The start button is there from this frame of the bar.
constexpr char kBar[] = "PreloaderBar";
constexpr int kButtonIn = 151;
constexpr char kStart[] = "start2";

constexpr char kMessage[] = "mc";

}  // namespace

std::vector<Need> SplashScreen::names() {
    return {{kSymbol, "", {2, kJingle}}};
}

SplashScreen::SplashScreen(Shell& shell, engine::Assets assets) : Clip(assets, kSymbol) {
    stage().host().trace("screen", symbol());
    at(kJingle, [&shell] { shell.soundController().playSound(SOUND_ORVANTA); });
    // The callback holds the shell and not this screen, because createPreloader removes the
    // screen.
    after(7, [&shell] { shell.createPreloader(); });
    gotoAndPlay(2);
}

std::vector<Need> Preloader::names() {
    std::vector<Need> rows{{kSymbol, kLogo, {}, 1, true}, {kSymbol, kAnimation, {2, kFilled}}};
    for (const char* part : kParts) rows.push_back({kSymbol, part});
    rows.push_back({kDance, "", {2, kDanceEnd}});
    rows.push_back({kBar, "", {kButtonIn}});
    rows.push_back({kBar, kStart, {}, kButtonIn, true});
    return rows;
}

Preloader::Preloader(Shell& shell, engine::Assets assets) : Clip(assets, kSymbol) {
    stage().host().trace("screen", symbol());
    moveTo({250, 406});
    child(kLogo).onClick([&shell](auto&) { shell.links().open(links::settings().familyPage); });

    Clip& animation = clip(kAnimation);
    animation.at(kFilled, [this] {
        // These paths start at the preloader, not at `animation`, hence the leading "bar." in
        // each.
        for (const char* part : kParts) clip(part).play();
    });
    // She dances for as long as the button waits.
    at(kDance, kDanceEnd, [](Clip& dance) { dance.gotoAndPlay(2); });
    // The button is not on the bar before this frame, so its click handler can only be attached
    // once the bar gets here.
    at(kBar, kButtonIn, [&shell](Clip& bar) {
        bar.child(kStart).onClick([&shell](auto&) { shell.loadWelcome(); });
    });
    animation.gotoAndPlay(2);
}

std::vector<Need> Loading2::names() {
    return {{kSymbol, kMessage, {}, 1, true}};
}

void Loading2::flashMessage() {
    Node& message = child(kMessage);
    // The fade out waits for the fade in to end; started together, the two would pull alpha in
    // opposite directions.
    message.tween({.alpha = 1}, 0.1f, Ease::cubicOut).then([&message] {
        message.tween({.alpha = 0}, 0.5f, Ease::cubicOut);
    });
}

}  // namespace shell
