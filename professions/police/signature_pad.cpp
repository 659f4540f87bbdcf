/*
 * Lets the child draw with a coloured pencil and keeps a copy of the drawing on the root, so that
 * it outlives the pad. Drawing opens only once the pad has slid into place; strokes then go to
 * myShape_ and are copied across when they end.
 */
#include "professions/police/signature_pad.h"

namespace police {

SignaturePad::SignaturePad(Police_Plumdash& root, uint32_t fourthPencil)
    : Clip(root.assets(), "Signature"),
      myShape_(child("ink").add<engine::Shape>(root.stage(), "myShape")),
      signatureMC_(*root.signatureMC) {
    const uint32_t pencils[] = {0x000000, 0x1919FF, 0x4C22B2, fourthPencil,
                                0xFFFF19, 0xFF6019, 0xDF2B98, 0xFF1919};
    int number = 0;
    // The place in the list picks the button, so the fourth colour goes to color4.
    for (const uint32_t rgb : pencils) {
        child("color" + std::to_string(++number)).onClick([this, rgb](auto&) { takePencil(rgb); });
    }
    child("eraser").onClick([this](auto&) {
        myShape_.clear();
        // Copies the emptied shape across, or the root would keep the old drawing.
        stopDraw();
    });

    child("blackPatch").tween({.alpha = 1}, 0.3f);
    child("btnNext").tween({.x = 440}, 0.5f, Ease::cubicOut);
    child("pad").tween({.y = 500}, 0.5f, Ease::cubicOut).then([this] { onTweenSignature(); });
}

void SignaturePad::onTweenSignature() {
    stage().tweens().finish();
    takePencil(0x000000);
    child("signature").onPress([this](const PointerEvent& event) { activateDraw(event.position); });
}

void SignaturePad::takePencil(uint32_t rgb) {
    // For 0x1919FF the three shifts give 25, 25 and 255, hence about 0.1, 0.1 and 1.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    myShape_.lineStyle(8, {channel(16), channel(8), channel(0)});
}

void SignaturePad::activateDraw(Point start) {
    myShape_.movePen(myShape_.fromStage(start));
    const auto lineDraw = [this](Point point) {
        if (child("signature").hitsShape(point)) myShape_.lineTo(myShape_.fromStage(point));
    };
    stage().pointer().follow(*this, lineDraw, [this] { stopDraw(); });
}

}  // namespace police
