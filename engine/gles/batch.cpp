#include "engine/gles/batch.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::gles {
namespace {

// Draw calls in a frame that split quads by what they need, so that none pays for what another
// needs. Past them a call takes whatever shades the same there; each call costs the driver too.
constexpr int kSplitDrawCalls = 16;
// Up to this spread, in texels, two samples along a diagonal stand in for four, at half the cost:
// they smooth along that diagonal only.
constexpr float kNarrowSpread = 0.6f;

bool plain(const ColorMatrix& color) {
    return color.m == ColorMatrix{}.m;
}

// From texels to the place in the texture that a shader samples.
Matrix toUvOf(const Texture& texture) {
    return {1.f / texture.width(), 0, 0, 1.f / texture.height()};
}

// From the corner `from` towards `to`, and onto `to` itself at 1.
Point along(Point from, Point to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

}  // namespace

Batch::Batch(Programs& programs) : programs_(programs) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    constexpr size_t kAttributeSize = 4 * sizeof(float);
    static_assert(sizeof(Vertex) == std::size(kAttributes) * kAttributeSize);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    for (size_t i = 0; i < std::size(kAttributes); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(i * kAttributeSize));
    }
    blank_.write(0, 0, {1, 1, {0, 0, 0, 0}});
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::aim(GLuint framebuffer, int width, int height) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Textures hold their top row first; the screen alone counts its rows from the bottom.
    const float down = framebuffer == 0 ? -1 : 1;
    toClip_ = {2.f / width, 0, 0, 2 * down / height, -1, -down};
    fromWindow_ = {1, 0, 0, down, 0, framebuffer == 0 ? float(height) : 0};
    width_ = width;
    height_ = height;
}

void Batch::use(Shader shader) {
    flush();
    shader_ = shader;
}

void Batch::setShading(Shading shading) {
    flush();
    shading_ = shading;
}

// Measured bare, a solid colour is drawn by its paint program: the bare one has no colour matrix to
// draw it with.
Shader Batch::shaderFor(const Look& look) const {
    const bool bare = shader_ == Shader::paint && shading_ == Shading::bare && !look.solid;
    return bare ? Shader::bare : shader_;
}

Batch::State Batch::stateOf(const Corners& corners, std::optional<Rows> rows,
                            const Texture* texture, Look look, size_t vertices) {
    const auto [highest, lowest] = std::minmax_element(corners.begin(), corners.end(),
                                                       [](Point a, Point b) { return a.y < b.y; });
    return {texture, look, highest->y, lowest->y, rows, vertices};
}

// The one rule that ends a draw call: a quad joins it only where there is room for its vertices,
// a unit for its texture, and a program that shades every quad of the call as its own would, and
// where the rows the call shades are all the rows that each of its quads touches or would shade.
// While the frame has its share of draw calls to spare, that program must be the quad's own. The
// program's shader is the quad's too, and a fixed one serves only some switches: the bare program
// samples one page.
// Gives the unit that the quad's texture would take.
std::optional<int> Batch::joins(const State& quad) const {
    if (vertices_.empty() || vertices_.size() + quad.vertices > kMostVertices) return std::nullopt;
    if (shaderFor(quad.look) != drawnBy_) return std::nullopt;
    if (quad.rows != rows_) {
        const bool within = quad.rows
                                ? !rows_ && quad.rows->from <= top_ && bottom_ <= quad.rows->to
                                : rows_->from <= quad.top && quad.bottom <= rows_->to;
        if (!within) return std::nullopt;
    }
    const bool splitting = drawCalls_ < kSplitDrawCalls;
    Look placed = quad.look;
    if (quad.texture) {
        // Each page a draw call samples costs each of its fragments a sample.
        const size_t units = splitting ? 1 : textures_.size();
        const auto unit =
            std::find_if(textures_.begin(), textures_.begin() + units,
                         [&](const Texture* each) { return !each || each == quad.texture; });
        if (unit == textures_.begin() + units) return std::nullopt;
        placed.unit = static_cast<int>(unit - textures_.begin());
    }
    const Switches wanted = switches_ | needs(placed);
    if ((wanted & tolerated_) != wanted) return std::nullopt;
    if (splitting ? needs(placed) != switches_ : (wanted & tolerates(placed)) != wanted) {
        return std::nullopt;
    }
    return placed.unit;
}

// A new call starts with the quad's texture on the first unit.
int Batch::join(State quad) {
    const std::optional<int> unit = joins(quad);
    if (!unit) {
        flush();
        switches_ = 0;
        drawnBy_ = shaderFor(quad.look);
        tolerated_ = Programs::serves(drawnBy_);
        top_ = quad.top;
        bottom_ = quad.bottom;
    }
    Look& look = quad.look;
    look.unit = unit.value_or(0);
    if (quad.texture) textures_[look.unit] = quad.texture;
    switches_ |= needs(look);
    tolerated_ &= tolerates(look);
    if (quad.rows) rows_ = quad.rows;
    top_ = std::min(top_, quad.top);
    bottom_ = std::max(bottom_, quad.bottom);
    return look.unit;
}

Batch::Vertex Batch::start(const Placed& placed, bool fromPixel, size_t vertices) {
    const auto& [corners, region, paint, spread, rows] = placed;
    const float widest = std::max(spread.x, spread.y);
    // A sample reads the texels less than one from it: half a texel of the border is its own.
    const Look look{.samples = widest > kNarrowSpread ? 4
                               : widest > 0           ? 2
                                                      : 1,
                    .plain = plain(paint.color),
                    .pastBorder = widest + 0.5f > region.border,
                    .fromPixel = fromPixel};
    const int unit = join(stateOf(corners, rows, region.texture, look, vertices));
    const Matrix toUv = toUvOf(*region.texture);
    const Rect& area = region.area;
    Vertex vertex{.lowest = toUv * Point{area.x + 0.5f, area.y + 0.5f},
                  .highest = toUv * Point{area.right() - 0.5f, area.bottom() - 0.5f},
                  .spread = toUv * spread,
                  .alpha = std::clamp(paint.alpha, 0.f, 1.f),
                  .source = static_cast<float>(-unit),
                  .color = paint.color};
    if (fromPixel) {
        const Point across = corners[1] - corners[0], down = corners[3] - corners[0];
        const Matrix toTarget{across.x / area.width, across.y / area.width, down.x / area.height,
                              down.y / area.height,  corners[0].x,          corners[0].y};
        const Matrix map =
            toUv * Matrix{1, 0, 0, 1, area.x, area.y} * toTarget.inverse() * fromWindow_;
        vertex.uv = {map.tx, map.ty};
        vertex.perColumn = {map.a, map.b};
        vertex.perRow = {map.c, map.d};
    }
    return vertex;
}

void Batch::add(const Placed& placed, bool fromPixel) {
    const Vertex vertex = start(placed, fromPixel, 4);
    if (fromPixel)
        return push(placed.corners, {vertex.uv, vertex.uv, vertex.uv, vertex.uv}, vertex);
    push(placed.corners, cornersOf(placed.region.area, toUvOf(*placed.region.texture)), vertex);
}

// A point of the outline is placed the same way wherever it appears, so that the triangles of
// neighbouring bands meet without a crack; and one on the quad's edge lies exactly on it where
// that edge is upright.
void Batch::add(const Placed& placed, const Outline& outline) {
    Vertex vertex = start(placed, true, outline.points.size());
    const auto first = static_cast<uint16_t>(vertices_.size());
    const Corners& corners = placed.corners;
    const Rect& area = placed.region.area;
    for (const Point& point : outline.points) {
        const float across = point.x / area.width, down = point.y / area.height;
        const Point place = along(along(corners[0], corners[1], across),
                                  along(corners[3], corners[2], across), down);
        vertex.position = toClip_ * place;
        vertices_.push_back(vertex);
    }
    for (uint16_t index : outline.triangles) indices_.push_back(first + index);
}

void Batch::fill(const Corners& corners, Color color, float alpha) {
    join(stateOf(corners, {}, nullptr, {.plain = false, .solid = true}, 4));
    push(corners, {},
         {.alpha = std::clamp(alpha, 0.f, 1.f),
          .source = 1,
          .color = ColorMatrix::tinting(color, 1)});
}

void Batch::push(const Corners& corners, const Corners& uvs, Vertex vertex) {
    const auto first = static_cast<uint16_t>(vertices_.size());
    for (size_t i = 0; i < 4; ++i) {
        vertex.position = toClip_ * corners[i];
        vertex.uv = uvs[i];
        vertices_.push_back(vertex);
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

// A call that shades nothing may still hold the rows and textures of the quad that opened it.
void Batch::flush() {
    if (!vertices_.empty()) draw();
    vertices_.clear();
    indices_.clear();
    textures_ = {};
    rows_.reset();
}

void Batch::draw() {
    programs_.of(drawnBy_, switches_).use();
    for (size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (textures_[unit] ? *textures_[unit] : blank_).id());
    }
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint16_t), indices_.data(),
                 GL_STREAM_DRAW);
    Rect kept{0, 0, float(width_), float(height_)};
    if (rows_) {
        const int from = std::clamp(rows_->from, 0, height_),
                  to = std::clamp(rows_->to, from, height_);
        kept = {0, float(from), float(width_), float(to - from)};
        glEnable(GL_SCISSOR_TEST);
        // In the window's rows, counted from the bottom of the screen.
        glScissor(0, fromWindow_.d > 0 ? from : height_ - to, width_, to - from);
    }
    glDrawElements(GL_TRIANGLES, indices_.size(), GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_SCISSOR_TEST);
    if (calls_) {
        DrawnCall& call =
            calls_->emplace_back(DrawnCall{Programs::nameOf(drawnBy_, switches_), {}, kept});
        const Matrix toPixels = toClip_.inverse();
        for (size_t i = 0; i < indices_.size(); i += 3) {
            std::array<Point, 3>& triangle = call.triangles.emplace_back();
            for (size_t corner = 0; corner < 3; ++corner) {
                triangle[corner] = toPixels * vertices_[indices_[i + corner]].position;
            }
        }
    }
    ++drawCalls_;
}

int Batch::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

}  // namespace engine::gles
