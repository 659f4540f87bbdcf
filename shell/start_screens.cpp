#include "shell/start_screens.h"

#include "shell/shell.h"

namespace shell {

using engine::Ease;

constexpr SoundId SOUND_ORVANTA{"SOUND_ORVANTA"};

SplashScreen::SplashScreen(Shell& shell, engine::Assets assets) : Clip(assets, "SplashScreen") {
    stage().host().trace("screen", symbol());
    at(6, [&shell] { shell.soundController().playSound(SOUND_ORVANTA); });
    after(7, [&shell] { shell.createPreloader(); });
    gotoAndPlay(2);
}

Preloader::Preloader(Shell& shell, engine::Assets assets) : Clip(assets, "Preloader") {
    stage().host().trace("screen", symbol());
    moveTo({250, 406});
    child("logo").onClick([&shell](auto&) { shell.links().open(links::settings().familyPage); });

    Clip& animation = clip("bar");
    animation.at(12, [&animation] {
        animation.clip("bar1").play();
        animation.clip("bar").play();
    });
    // She dances for as long as the button waits.
    at("PreloaderDance", 150, [](Clip& dance) { dance.gotoAndPlay(2); });
    at("PreloaderBar", 151, [&shell](Clip& bar) {
        bar.child("start2").onClick([&shell](auto&) { shell.loadWelcome(); });
    });
    animation.gotoAndPlay(2);
}

void Loading2::flashMessage() {
    Node& message = child("mc");
    message.tween({.alpha = 1}, 0.1f, Ease::cubicOut).then([&message] {
        message.tween({.alpha = 0}, 0.5f, Ease::cubicOut);
    });
}

}  // namespace shell
