#pragma once

#include "kit/throw_scroller.h"

namespace gallery {

// The module that shows the photos taken since the start.
class Gallery : public kit::ModuleRoot {
public:
    using ModuleRoot::ModuleRoot;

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
