#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/gles/measuring.h"
#include "engine/gles/outline.h"
#include "engine/gles/polygon.h"
#include "engine/gles/programs.h"
#include "engine/gles/rows.h"
#include "engine/gles/textures.h"
#include "engine/renderer.h"

namespace engine::gles {

// Gathers quads into draw calls. A quad is shaded the same whichever call it joins, so a still
// picture looks the same whatever else a frame draws.
class Batch {
public:
    explicit Batch(Programs& programs);

    void setShading(Shading shading);
    Shading shading() const { return shading_; }
    bool placesFromPixel() const { return programs_.placesFromPixel(); }

    // Each of these first draws what has gathered.
    void aim(GLuint framebuffer, int width, int height);
    void use(Shader shader);
    void flush();

    // A region of a texture on the quad at `corners`. Samples are taken up to `spread` texels
    // from each point, and kept within the region where its border does not reach as far. With
    // `rows`, only those rows of the target are shaded.
    struct Placed {
        Corners corners;
        Region region;
        draw::Paint paint;
        Point spread;
        std::optional<Rows> rows;
    };
    // `fromPixel` finds each fragment's texture place from where the fragment lies, so that the
    // triangles that shade a quad change none of its pixels; with an outline, only its triangles
    // over the quad's texels are shaded, and the place is always found so.
    void add(const Placed& placed, bool fromPixel = false);
    void add(const Placed& placed, const Outline& outline);
    void fill(const Corners& corners, Color color, float alpha);

    int takeDrawCalls();

    void keepCalls(std::vector<DrawnCall>* calls) { calls_ = calls; }

private:
    // The programs' kAttributes, in order.
    struct Vertex {
        Point position;
        Point uv;
        Point lowest;
        Point highest;
        Point spread;
        float alpha;
        float source;  // 1 for a solid colour, else minus the texture unit
        ColorMatrix color;
        // The texture place, as the window's x and y move it on, from where `uv` is at its origin.
        Point perColumn;
        Point perRow;
    };
    static constexpr size_t kMostVertices = 8192;

    // What a quad brings to the rule that ends a draw call.
    struct State {
        const Texture* texture;  // none for a solid colour
        Look look;
        float top, bottom;         // the rows of the target that it may touch
        std::optional<Rows> rows;  // the only rows it shades, if it is kept to some
        size_t vertices;
    };
    static State stateOf(const Corners& corners, std::optional<Rows> rows, const Texture* texture,
                         Look look, size_t vertices);

    // Joins the quad to a draw call, and gives what its vertices share.
    Vertex start(const Placed& placed, bool fromPixel, size_t vertices);
    std::optional<int> joins(const State& quad) const;
    int join(State quad);
    Shader shaderFor(const Look& look) const;
    void push(const Corners& corners, const Corners& uvs, Vertex vertex);
    void draw();  // the open call, which holds vertices

    Programs& programs_;
    Shader shader_ = Shader::paint;
    Shading shading_ = Shading::real;
    Buffer vertexBuffer_;
    Buffer indexBuffer_;
    Texture blank_{1, 1};  // on the units that a call samples nothing from
    Matrix toClip_;
    Matrix fromWindow_;  // to the target's pixels
    int width_ = 0, height_ = 0;

    // The open draw call.
    Shader drawnBy_ = Shader::paint;  // its program's
    std::array<const Texture*, 2> textures_{};
    Switches switches_ = 0;       // what its quads need
    Switches tolerated_ = 0;      // what its program serves and shades each as its own would
    std::optional<Rows> rows_;    // the only rows it shades
    float top_ = 0, bottom_ = 0;  // what its quads may touch
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;

    int drawCalls_ = 0;
    std::vector<DrawnCall>* calls_ = nullptr;
};

}  // namespace engine::gles
