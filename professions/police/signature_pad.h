#pragma once

#include "professions/police/police_root.h"

namespace police {

// A pad to scribble on with eight pencils. It darkens the screen and rises as soon as it is made;
// what its `btnNext` does is up to that screen.
class SignaturePad : public Clip {
public:
    // The fourth pencil differs between the screens.
    static constexpr uint32_t kGreen = 0x1C843B;
    static constexpr uint32_t kCyan = 0x00FFFF;

    SignaturePad(Police_Plumdash& root, uint32_t fourthPencil);

private:
    void onTweenSignature();
    void takePencil(uint32_t rgb);
    void activateDraw(Point start);
    void stopDraw() { signatureMC_.copyFrom(myShape_); }

    engine::Shape& myShape_;
    engine::Shape& signatureMC_;
};

}  // namespace police
