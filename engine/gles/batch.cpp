#include "engine/gles/batch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace engine::gles {
namespace {

constexpr int kAttributes = 6;
constexpr int kSplitDrawCalls = 16;
// Up to this spread, in texels, two samples along a diagonal look as four do, at half the cost.
constexpr float kNarrowSpread = 0.6f;

constexpr char kVertexShader[] = R"(
attribute vec4 aPlace, aLimits, aStyle, aRed, aGreen, aBlue;
varying vec2 uv;
varying vec4 limits, style, red, green, blue;
void main() {
    gl_Position = vec4(aPlace.xy, 0.0, 1.0);
    uv = aPlace.zw;
    limits = aLimits;
    style = aStyle;
    red = aRed;
    green = aGreen;
    blue = aBlue;
})";

// Clamping each sample keeps a picture's neighbours in the atlas out of it, where its border of
// copied edge texels does not reach as far as the sample.
constexpr char kSampling[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D images[2];
varying vec2 uv;
varying vec4 limits, style, red, green, blue;
vec4 tap(vec2 offset) {
#ifdef CLAMP
    vec2 place = clamp(uv + offset * style.xy, limits.xy, limits.zw);
#else
    vec2 place = uv + offset * style.xy;
#endif
#ifdef PAGES
    if (style.w < -0.5) return texture2D(images[1], place);
#endif
    return texture2D(images[0], place);
}
)";

// Drivers run every branch for every fragment, so what a quad needs is chosen by the program.
constexpr char kPaint[] = R"(
void main() {
#if defined(WIDE)
    vec4 c = (tap(vec2(-1.0, -1.0)) + tap(vec2(1.0, -1.0)) + tap(vec2(-1.0, 1.0)) +
              tap(vec2(1.0, 1.0))) / 4.0;
#elif defined(SPREAD)
    vec4 c = (tap(vec2(-1.0, -1.0)) + tap(vec2(1.0, 1.0))) / 2.0;
#else
    vec4 c = tap(vec2(0.0));
#endif
#ifdef COLOUR
    c.a = max(c.a, style.w);
    vec3 rgb = vec3(dot(red, c), dot(green, c), dot(blue, c));
    c = vec4(clamp(rgb, 0.0, c.a), c.a);
#endif
    gl_FragColor = c * style.z;
})";

constexpr char kBare[] = R"(
void main() {
    gl_FragColor = texture2D(images[0], uv) * style.z;
})";

constexpr char kMask[] = R"(
void main() {
    if (max(tap(vec2(0.0)).a, style.w) < 0.5) discard;
    gl_FragColor = vec4(0.0);
})";

constexpr char kSmear[] = R"(
void main() {
    vec4 sum = vec4(0.0);
    for (int i = -10; i <= 10; ++i) sum += tap(vec2(float(i) / 10.0));
    gl_FragColor = sum / 21.0;
})";

constexpr char kClamping[] = "#define CLAMP\n";

std::unique_ptr<Program> programFor(const char* main, const std::string& defines = "") {
    auto program =
        std::make_unique<Program>(kVertexShader, (defines + kSampling + main).c_str(),
                                  std::initializer_list<const char*>{"aPlace", "aLimits", "aStyle",
                                                                     "aRed", "aGreen", "aBlue"});
    program->use();
    constexpr GLint kUnits[] = {0, 1};
    glUniform1iv(glGetUniformLocation(program->id(), "images"), std::size(kUnits), kUnits);
    return program;
}

bool plain(const ColorMatrix& color) {
    return color.m == ColorMatrix{}.m;
}

}  // namespace

Corners cornersOf(const Rect& rect, const Matrix& matrix) {
    return {matrix * Point{rect.x, rect.y}, matrix * Point{rect.right(), rect.y},
            matrix * Point{rect.right(), rect.bottom()}, matrix * Point{rect.x, rect.bottom()}};
}

Batch::Batch()
    // Masks are cut from pictures on either page.
    : mask_(programFor(kMask, std::string("#define PAGES\n") + kClamping)),
      smear_(programFor(kSmear, kClamping)),
      bare_(programFor(kBare)) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    constexpr size_t kAttributeSize = 4 * sizeof(float);
    static_assert(sizeof(Vertex) == kAttributes * kAttributeSize);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    for (int i = 0; i < kAttributes; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(i * kAttributeSize));
    }
    blank_.write(0, 0, {1, 1, {0, 0, 0, 0}});
    unevenBlank_.write(0, 0, {3, 3, Bytes(4 * 3 * 3)});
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
}

void Batch::use(Shader shader) {
    flush();
    shader_ = shader;
}

void Batch::setShading(Shading shading) {
    flush();
    shading_ = shading;
}

const Program& Batch::program() {
    if (shader_ == Shader::mask) return *mask_;
    if (shading_ == Shading::bare) return *bare_;
    if (shader_ == Shader::smear) return *smear_;
    std::unique_ptr<Program>& paint = paints_[needs_];
    if (!paint) {
        paint = programFor(kPaint, std::string(needs_ & kSpread ? "#define SPREAD\n" : "") +
                                       (needs_ & kWide ? "#define WIDE\n" : "") +
                                       (needs_ & kColour ? "#define COLOUR\n" : "") +
                                       (needs_ & kPages ? "#define PAGES\n" : "") +
                                       (needs_ & kClamp ? kClamping : ""));
    }
    return *paint;
}

std::string Batch::programName() const {
    if (shader_ == Shader::mask) return "mask";
    if (shading_ == Shading::bare) return "bare";
    if (shader_ == Shader::smear) return "smear";
    return std::string("paint") + (needs_ & kSpread ? " spread" : "") +
           (needs_ & kWide ? " wide" : "") + (needs_ & kColour ? " colour" : "") +
           (needs_ & kPages ? " pages" : "") + (needs_ & kClamp ? " clamp" : "");
}

void Batch::add(const Corners& corners, const Region& region, const draw::Paint& paint,
                Point spread, const Outline* outline) {
    makeRoom(outline ? outline->points.size() : 4);
    const float widest = std::max(spread.x, spread.y);
    // A sample reads the texels less than one from it: half a texel of the border is its own.
    need((widest > 0 ? kSpread : 0) | (widest > kNarrowSpread ? kWide : 0) |
         (plain(paint.color) ? 0 : kColour) | (widest + 0.5f > region.border ? kClamp : 0));
    const int unit = unitFor(*region.texture);
    const Matrix toUv{1.f / region.texture->width(), 0, 0, 1.f / region.texture->height()};
    const Rect& area = region.area;
    const Vertex vertex{.lowest = toUv * Point{area.x + 0.5f, area.y + 0.5f},
                        .highest = toUv * Point{area.right() - 0.5f, area.bottom() - 0.5f},
                        .spread = toUv * spread,
                        .alpha = std::clamp(paint.alpha, 0.f, 1.f),
                        .source = static_cast<float>(-unit),
                        .color = paint.color};
    if (outline) return push(*outline, corners, area, toUv, vertex);
    push(corners, cornersOf(area, toUv), vertex);
}

// A quad that needs other than the quads before it starts a draw call of its own, so that neither
// pays for what the other needs, until a frame has had its share of draw calls: each costs the
// driver too. Then quads join whatever draw call is open.
void Batch::need(unsigned needs) {
    if (vertices_.empty()) {
        needs_ = needs;
    } else if (needs != needs_) {
        if (drawCalls_ < kSplitDrawCalls) {
            flush();
            needs_ = needs;
        } else {
            needs_ |= needs;
        }
    }
}

// Each page a draw call samples costs each of its fragments a sample: a second one is taken only
// once the frame has had its share of draw calls.
int Batch::unitFor(const Texture& texture) {
    const size_t units = drawCalls_ < kSplitDrawCalls ? 1 : textures_.size();
    for (size_t unit = 0; unit < units; ++unit) {
        if (!textures_[unit]) textures_[unit] = &texture;
        if (textures_[unit] != &texture) continue;
        if (unit > 0) needs_ |= kPages;
        return static_cast<int>(unit);
    }
    flush();
    needs_ &= ~kPages;
    return unitFor(texture);
}

void Batch::fill(const Corners& corners, Color color, float alpha) {
    makeRoom(4);
    need(kColour | (needs_ & kClamp));  // a solid colour is the same either way
    push(corners, {},
         {.alpha = std::clamp(alpha, 0.f, 1.f),
          .source = 1,
          .color = ColorMatrix::tinting(color, 1)});
}

// Before a quad takes its page and program: a flush forgets both.
void Batch::makeRoom(size_t vertices) {
    if (vertices_.size() + vertices > kMostVertices) flush();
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

// A point of the outline is placed the same way wherever it appears, so that the triangles of
// neighbouring bands meet without a crack.
void Batch::push(const Outline& outline, const Corners& corners, const Rect& area,
                 const Matrix& toUv, Vertex vertex) {
    const auto first = static_cast<uint16_t>(vertices_.size());
    const Point across = (corners[1] - corners[0]) * (1 / area.width);
    const Point down = (corners[3] - corners[0]) * (1 / area.height);
    for (const Point& point : outline.points) {
        vertex.position = toClip_ * (corners[0] + across * point.x + down * point.y);
        vertex.uv = toUv * Point{area.x + point.x, area.y + point.y};
        vertices_.push_back(vertex);
    }
    for (uint16_t index : outline.triangles) indices_.push_back(first + index);
}

void Batch::flush() {
    if (vertices_.empty()) return;
    program().use();
    for (size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (textures_[unit] ? *textures_[unit] : blank_).id());
    }
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint16_t), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indices_.size(), GL_UNSIGNED_SHORT, nullptr);
    if (calls_) {
        DrawnCall& call = calls_->emplace_back(DrawnCall{programName(), {}});
        const Matrix toPixels = toClip_.inverse();
        for (size_t i = 0; i < indices_.size(); i += 3) {
            std::array<Point, 3>& triangle = call.triangles.emplace_back();
            for (size_t corner = 0; corner < 3; ++corner) {
                triangle[corner] = toPixels * vertices_[indices_[i + corner]].position;
            }
        }
    }
    vertices_.clear();
    indices_.clear();
    textures_ = {};
    ++drawCalls_;
}

int Batch::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

// The commonest first. Drivers make code for the kind of texture sampled too: a page's sides are
// powers of two, a whole picture's and a surface's seldom are, and these need no clamping. And for
// the stencil's state: the first mask and what it holds are the common ones.
const std::vector<Batch::Preparation>& Batch::everyProgram() {
    static const std::vector<Preparation> programs = [] {
        std::vector<Preparation> programs;
        for (unsigned extra : {0u, kClamp, kPages, kPages | kClamp}) {
            for (unsigned spread : {0u, kSpread, kSpread | kWide}) {
                for (unsigned colour : {0u, kColour}) {
                    programs.push_back({Shader::paint, extra | spread | colour, true});
                    if (extra != 0) continue;
                    programs.push_back({Shader::paint, spread | colour, false});
                    programs.push_back({Shader::paint, spread | colour, true, true});
                }
            }
            if (extra == 0) {
                programs.push_back({Shader::mask, 0, true});
                programs.push_back({Shader::smear, 0, false});
                programs.push_back({Shader::smear, 0, false, true});
            }
        }
        return programs;
    }();
    return programs;
}

int Batch::programs() const {
    // The mask, smear and bare programs, and the paints made so far.
    return 3 + static_cast<int>(std::count_if(paints_.begin(), paints_.end(),
                                              [](const auto& paint) { return paint != nullptr; }));
}

bool Batch::preparing() const {
    return prepared_ < everyProgram().size();
}

void Batch::prepareNext() {
    if (!preparing() || shading_ != Shading::real) return;
    flush();
    const Preparation& next = everyProgram()[prepared_++];
    const Shader shader = std::exchange(shader_, next.shader);
    const unsigned needs = std::exchange(needs_, next.needs);
    program().use();
    for (size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (next.page ? blank_ : unevenBlank_).id());
    }
    // The code is made for the state it is drawn in: the first mask's as it is drawn, and what
    // it holds as it is used.
    if (shader_ == Shader::mask) setStencil(0, 1);
    if (next.masked) setStencil(1, 0);
    const std::array<Vertex, 3> nothing{};  // a triangle without area
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, nothing.size());
    glDisable(GL_STENCIL_TEST);
    shader_ = shader;
    needs_ = needs;
}

void setStencil(GLuint required, GLuint written) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0xff, required);
    glStencilMask(written);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

}  // namespace engine::gles
