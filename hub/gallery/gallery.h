#pragma once

#include "kit/throw_scroller.h"

namespace gallery {

// What its screens ask of the pack by name (names.cpp).
const std::vector<kit::Need>& names();

// The module that shows the photos taken since the start.
class Gallery : public kit::ModuleRoot {
public:
    Gallery(shell::Shell& shell, engine::Assets assets);

    void onBackPressed_Game() override { soundController().stopAllSoundEffects(); }

private:
    void startGame() override;
};

class KXGallery : public kit::Screen {
public:
    explicit KXGallery(Gallery& root);

private:
    void placePictures();

    kit::ThrowScroller scroller_{{}};
};

}  // namespace gallery
