/*
 * A module whose start adds one screen, which fills itself with photos as it is constructed and
 * lets its strip be scrolled.
 */
#pragma once

#include "kit/throw_scroller.h"

namespace gallery {

class KXGallery;

// The module that shows the photos taken since the start.
class Gallery : public kit::ModuleOf<Gallery> {
public:
    using Screens = kit::Screens<KXGallery>;

    Gallery(shell::Shell& shell, engine::Assets assets);

    void onBackPressed_Game() override { soundController().stopAllSoundEffects(); }

private:
    void startGame() override;
};

class KXGallery : public kit::Screen {
public:
    static constexpr char kSymbol[] = "KXGallery";

    explicit KXGallery(Gallery& root);

    // Static, so the list can be had before a screen exists.
    static std::vector<kit::Need> names();

private:
    void placePictures();

    kit::ThrowScroller scroller_{{}};
};

}  // namespace gallery
