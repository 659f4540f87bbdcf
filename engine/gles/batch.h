#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gles/gles_renderer.h"
#include "engine/gles/textures.h"

namespace engine::gles {

// Top left, top right, bottom right, bottom left, in the pixels of the target.
using Corners = std::array<Point, 4>;

// Gathers quads into draw calls. All that differs between two quads is vertex data.
class Batch {
public:
    enum class Shader {
        paint,
        mask,   // keeps only what is at least half opaque
        smear,  // averages along the `spread`
    };

    Batch();

    void setShading(Shading shading);
    Shading shading() const { return shading_; }

    // Each of these first draws what has gathered.
    void aim(GLuint framebuffer, int width, int height);
    void use(Shader shader);
    void flush();

    // Samples are taken up to `spread` texels from each point, but never outside the region. With
    // an outline, only that part of the quad is shaded.
    void add(const Corners& corners, const Region& region, const draw::Paint& paint, Point spread,
             const Outline* outline = nullptr);
    void fill(const Corners& corners, Color color, float alpha);

    int takeDrawCalls();

    // Makes the next program that a frame may need, if any is left, by drawing nothing with it
    // onto the target: drivers that make a program's code at its first draw would otherwise stall
    // the first frame that needs it.
    void prepareNext();
    bool preparing() const;
    int programs() const;

    void keepCalls(std::vector<DrawnCall>* calls) { calls_ = calls; }

private:
    struct Vertex {
        Point position;
        Point uv;
        Point lowest;
        Point highest;
        Point spread;
        float alpha;
        float source;  // 1 for a solid colour, else minus the texture unit
        ColorMatrix color;
    };
    static constexpr size_t kMostVertices = 8192;

    // What the quads of a draw call need of the paint program beyond one sample: a spread is
    // wide where two samples no longer cover it, and a sample is kept within its region where it
    // could read past the region's border.
    static constexpr unsigned kSpread = 1, kColour = 2, kPages = 4, kWide = 8, kClamp = 16,
                              kNeeds = 32;

    struct Preparation {
        Shader shader;
        unsigned needs;
        bool page;            // sampling an atlas page, else a texture of its own
        bool masked = false;  // within the first mask
    };
    static const std::vector<Preparation>& everyProgram();

    void need(unsigned needs);
    int unitFor(const Texture& texture);
    const Program& program();
    std::string programName() const;
    void makeRoom(size_t vertices);
    void push(const Corners& corners, const Corners& uvs, Vertex vertex);
    void push(const Outline& outline, const Corners& corners, const Rect& area, const Matrix& toUv,
              Vertex vertex);

    std::array<std::unique_ptr<Program>, kNeeds> paints_;  // made when first needed
    std::unique_ptr<Program> mask_, smear_, bare_;
    Shader shader_ = Shader::paint;
    unsigned needs_ = 0;
    Shading shading_ = Shading::real;
    Buffer vertexBuffer_;
    Buffer indexBuffer_;
    Texture blank_{1, 1};
    Texture unevenBlank_{3, 3};
    std::array<const Texture*, 2> textures_{};
    Matrix toClip_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    int drawCalls_ = 0;
    std::vector<DrawnCall>* calls_ = nullptr;
    size_t prepared_ = 0;
};

// Draws only where the stencil holds every bit `required`, and sets there the bits `written`.
void setStencil(GLuint required, GLuint written);

Corners cornersOf(const Rect& rect, const Matrix& matrix = {});

}  // namespace engine::gles
