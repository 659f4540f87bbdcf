#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gles/objects.h"

namespace engine::gles {

// What a quad asks of the program that shades it.
struct Look {
    int samples = 1;          // 1, 2 along a diagonal, or 4
    bool plain = true;        // its colour matrix changes nothing
    bool solid = false;       // a colour of its own, whatever the texture holds
    bool pastBorder = false;  // its samples may read past the border around its region
    bool fromPixel = false;   // its texture place is found from the fragment's, not interpolated
    int unit = 0;             // the texture unit that holds its texture
};

// What the paint program does beyond one plain sample, a bit a switch. The switches are a table
// in programs.cpp, beside their GLSL.
using Switches = unsigned;

Switches needs(const Look& look);
// What the quad needs, and what shades it the same, pixel for pixel, though it needs it not.
Switches tolerates(const Look& look);

enum class Shader {
    paint,
    mask,   // keeps only what is at least half opaque
    smear,  // averages along the `spread`
    bare,   // one plain sample, for measuring
};

// The vertex shader's attributes, in order, four floats each. Batch's `Vertex` holds them, and
// fails to build if it holds another number. The first is the place on the target and in the
// texture; each other reaches the fragment shader as a varying named without its `a`, lowercased.
inline constexpr const char* kAttributes[] = {"aPlace", "aLimits", "aStyle", "aRed",
                                              "aGreen", "aBlue",   "aMap"};

// The programs: mask, smear and bare made at once, each paint program when first needed. Every one
// shares the vertex layout of `Vertex` in batch.h.
class Programs {
public:
    Programs();

    // Whether a fragment can find its texture place from where it lies: at medium precision a
    // place on a large target is whole pixels out.
    bool placesFromPixel() const { return placesFromPixel_; }

    // The switches are the paint program's; each other shader's are fixed, and these are ignored.
    const Program& of(Shader shader, Switches switches);
    static std::string nameOf(Shader shader, Switches switches);
    // What a quad may need and still be drawn by the shader's program as that shader means: every
    // switch for paint, whose programs are chosen by them; for the others, what each is made with
    // and what its one way of shading makes moot.
    static Switches serves(Shader shader);
    int made() const;

    // Every program that a frame may need, the commonest first. Drivers make code for the kind of
    // texture sampled too, and for the stencil's state.
    struct Ahead {
        Shader shader;
        Switches switches;
        bool page;            // sampling an atlas page, else a texture of its own
        bool masked = false;  // within the first mask
    };
    static const std::vector<Ahead>& everyProgram();

private:
    std::vector<std::unique_ptr<Program>> fixed_;  // in the order of their table
    std::unordered_map<Switches, std::unique_ptr<Program>> paints_;
    bool placesFromPixel_;
};

}  // namespace engine::gles
