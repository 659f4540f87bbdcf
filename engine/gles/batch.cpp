#include "engine/gles/batch.h"

#include <string>
#include <utility>

namespace engine::gles {
namespace {

constexpr int kAttributes = 6;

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

// Clamping each sample keeps a picture's neighbours in the atlas out of it at any scale.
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
    vec2 place = clamp(uv + offset * style.xy, limits.xy, limits.zw);
    if (style.w < -0.5) return texture2D(images[1], place);
    return texture2D(images[0], place);
}
)";

constexpr char kPaint[] = R"(
void main() {
    vec4 c = tap(vec2(-1.0, -1.0));
    if (style.x + style.y > 0.0) {
        c = (c + tap(vec2(1.0, -1.0)) + tap(vec2(-1.0, 1.0)) + tap(vec2(1.0, 1.0))) / 4.0;
    }
    c.a = max(c.a, style.w);
    vec3 rgb = vec3(dot(red, c), dot(green, c), dot(blue, c));
    gl_FragColor = vec4(clamp(rgb, 0.0, c.a), c.a) * style.z;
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

Program programFor(const char* main) {
    return {kVertexShader,
            (std::string(kSampling) + main).c_str(),
            {"aPlace", "aLimits", "aStyle", "aRed", "aGreen", "aBlue"}};
}

}  // namespace

Corners cornersOf(const Rect& rect, const Matrix& matrix) {
    return {matrix * Point{rect.x, rect.y}, matrix * Point{rect.right(), rect.y},
            matrix * Point{rect.right(), rect.bottom()}, matrix * Point{rect.x, rect.bottom()}};
}

Batch::Batch()
    : programs_{programFor(kPaint), programFor(kMask), programFor(kSmear), programFor(kBare)} {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuads; ++quad) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 2, indices.data(), GL_STATIC_DRAW);

    constexpr size_t kAttributeSize = 4 * sizeof(float);
    static_assert(sizeof(Vertex) == kAttributes * kAttributeSize);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    for (int i = 0; i < kAttributes; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(i * kAttributeSize));
    }
    for (const Program& program : programs_) {
        constexpr GLint kUnits[] = {0, 1};
        program.use();
        glUniform1iv(glGetUniformLocation(program.id(), "images"), std::size(kUnits), kUnits);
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
}

void Batch::use(Shader shader) {
    flush();
    shader_ = shader;
    programs_[bare_ && shader == Shader::paint ? 3 : static_cast<size_t>(shader)].use();
}

void Batch::setBare(bool bare) {
    bare_ = bare;
    use(shader_);
}

void Batch::add(const Corners& corners, const Region& region, const draw::Paint& paint,
                Point spread) {
    if (vertices_.size() == 4 * kMostQuads) flush();
    const int unit = unitFor(*region.texture);
    const Matrix toUv{1.f / region.texture->width(), 0, 0, 1.f / region.texture->height()};
    const Rect& area = region.area;
    push(corners, cornersOf(area, toUv),
         {.lowest = toUv * Point{area.x + 0.5f, area.y + 0.5f},
          .highest = toUv * Point{area.right() - 0.5f, area.bottom() - 0.5f},
          .spread = toUv * spread,
          .alpha = std::clamp(paint.alpha, 0.f, 1.f),
          .source = static_cast<float>(-unit),
          .color = paint.color});
}

int Batch::unitFor(const Texture& texture) {
    for (size_t unit = 0; unit < textures_.size(); ++unit) {
        if (!textures_[unit]) textures_[unit] = &texture;
        if (textures_[unit] == &texture) return static_cast<int>(unit);
    }
    flush();
    return unitFor(texture);
}

void Batch::fill(const Corners& corners, Color color, float alpha) {
    push(corners, {},
         {.alpha = std::clamp(alpha, 0.f, 1.f),
          .source = 1,
          .color = ColorMatrix::tinting(color, 1)});
}

void Batch::push(const Corners& corners, const Corners& uvs, Vertex vertex) {
    if (vertices_.size() == 4 * kMostQuads) flush();
    for (size_t i = 0; i < 4; ++i) {
        vertex.position = toClip_ * corners[i];
        vertex.uv = uvs[i];
        vertices_.push_back(vertex);
    }
}

void Batch::flush() {
    if (vertices_.empty()) return;
    for (size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (textures_[unit] ? *textures_[unit] : blank_).id());
    }
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, vertices_.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
    textures_ = {};
    ++drawCalls_;
}

int Batch::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

}  // namespace engine::gles
