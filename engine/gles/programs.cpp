#include "engine/gles/programs.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::gles {
namespace {

struct Switch {
    const char* define;  // in the GLSL
    const char* name;    // in a program's name
    bool (*needed)(const Look&);
    bool (*harmless)(const Look&);  // to a quad that does not need it
    std::string_view with = "";     // the define of a switch that must be on with it, if any
    // Made ahead for whole textures and within the first mask too, else only for atlas pages.
    bool everywhere = true;
};

constexpr Switches bitOf(size_t row) {
    return Switches{1} << row;
}

// A new switch is a row here and its part of the GLSL below; the program's text, its name and the
// programs made ahead all follow from the rows, and those made ahead go commonest first as far as
// the rows go from commonest to rarest. One that hangs on a fact of the quad that Look does
// not hold yet needs that field too, filled in by Batch::start. One that needs data of its own at
// each vertex takes a field of Batch's `Vertex`, its name in kAttributes, and its GLSL, which reads
// it as the varying of that name.
//
// A solid colour reads its texture and ignores it, wherever it reads it. A colour matrix that
// changes nothing, a second page that a quad does not use and clamping where no sample reaches past
// the border leave every sample as it is.
constexpr Switch kSwitches[] = {
    {"SPREAD", "spread", [](const Look& l) { return l.samples > 1; },
     [](const Look& l) { return l.solid; }},
    {"WIDE", "wide", [](const Look& l) { return l.samples > 2; },
     [](const Look& l) { return l.solid; }, "SPREAD"},
    {"COLOUR", "colour", [](const Look& l) { return !l.plain; }, [](const Look&) { return true; }},
    {"PAGES", "pages", [](const Look& l) { return l.unit > 0; }, [](const Look&) { return true; },
     "", false},
    {"CLAMP", "clamp", [](const Look& l) { return l.pastBorder; }, [](const Look&) { return true; },
     "", false},
    {"PIXEL", "pixel", [](const Look& l) { return l.fromPixel; },
     [](const Look& l) { return l.solid; }},
};

// Each switch that another must be on with is in the table.
constexpr bool partnersExist() {
    for (const Switch& each : kSwitches) {
        bool found = each.with.empty();
        for (const Switch& other : kSwitches) found = found || each.with == other.define;
        if (!found) return false;
    }
    return true;
}
static_assert(partnersExist(), "a switch must be on with one that is not in the table");

constexpr Switches kEvery = (Switches{1} << std::size(kSwitches)) - 1;

// The varying that an attribute past the first reaches the fragment shader as.
std::string varyingOf(std::string_view attribute) {
    std::string name(attribute.substr(1));
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string varyings() {
    std::string names;
    for (size_t i = 1; i < std::size(kAttributes); ++i) names += ", " + varyingOf(kAttributes[i]);
    return "varying vec2 uv;\nvarying vec4 " + names.substr(2) + ";\n";
}

std::string vertexShader() {
    std::string attributes, passed;
    for (const char* name : kAttributes) attributes += std::string(", ") + name;
    for (size_t i = 1; i < std::size(kAttributes); ++i)
        passed += "    " + varyingOf(kAttributes[i]) + " = " + kAttributes[i] + ";\n";
    return "attribute vec4 " + attributes.substr(2) + ";\n" + varyings() + "void main() {\n" +
           "    gl_Position = vec4(" + kAttributes[0] + ".xy, 0.0, 1.0);\n" +
           "    uv = " + kAttributes[0] + ".zw;\n" + passed + "}";
}

// Before the varyings, which it gives their precision in the fragment shader.
constexpr char kPrecision[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// Clamping each sample keeps a picture's neighbours in the atlas out of it, where its border of
// copied edge texels does not reach as far as the sample.
//
// Interpolated, a fragment's texture place rounds by the triangle that holds it. Found from the
// fragment's own place, through a map that is the same at every vertex of the quad, it is the same
// whichever of the quad's triangles shades it, on drivers that interpolate a varying equal at every
// vertex to that same value, as software drivers do.
constexpr char kSampling[] = R"(
uniform sampler2D images[2];
vec2 here() {
#ifdef PIXEL
    return uv + gl_FragCoord.x * map.xy + gl_FragCoord.y * map.zw;
#else
    return uv;
#endif
}
vec4 tap(vec2 offset) {
#ifdef CLAMP
    vec2 place = clamp(here() + offset * style.xy, limits.xy, limits.zw);
#else
    vec2 place = here() + offset * style.xy;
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

std::unique_ptr<Program> programFor(const char* main, const std::string& defines = "") {
    static const std::string vertex = vertexShader();
    auto program = std::make_unique<Program>(
        vertex.c_str(), (defines + kPrecision + varyings() + kSampling + main).c_str(),
        kAttributes);
    program->use();
    constexpr GLint kUnits[] = {0, 1};
    glUniform1iv(glGetUniformLocation(program->id(), "images"), std::size(kUnits), kUnits);
    return program;
}

template <class Test>
Switches those(Test test) {
    Switches switches = 0;
    for (size_t row = 0; row < std::size(kSwitches); ++row) {
        if (test(kSwitches[row])) switches |= bitOf(row);
    }
    return switches;
}

// The switches with these defines.
Switches named(std::initializer_list<std::string_view> defines) {
    return those([&](const Switch& each) {
        return std::find(defines.begin(), defines.end(), each.define) != defines.end();
    });
}

std::string definesOf(Switches switches) {
    std::string defines;
    for (size_t row = 0; row < std::size(kSwitches); ++row) {
        if (switches & bitOf(row))
            defines += std::string("#define ") + kSwitches[row].define + "\n";
    }
    return defines;
}

bool possible(Switches switches) {
    for (size_t row = 0; row < std::size(kSwitches); ++row) {
        const Switches required = named({kSwitches[row].with});
        if (switches & bitOf(row) && (switches & required) != required) return false;
    }
    return true;
}

// The shaders without switches of their own: the paint program's that each samples with, and those
// that its one way of shading makes moot, doing it or leaving it undone for every quad alike. A
// quad that needs any other, such as a second page where the program samples one, is drawn wrong by
// it. Masks are cut from pictures on either page.
struct Fixed {
    Shader shader;
    const char* name;
    const char* main;
    Switches switches;
    Switches moot;
};
const Fixed kFixed[] = {
    {Shader::mask, "mask", kMask, named({"PAGES", "CLAMP"}), named({"SPREAD", "WIDE", "COLOUR"})},
    {Shader::smear, "smear", kSmear, named({"CLAMP"}), named({"SPREAD", "WIDE"})},
    // Its one sample lies within the region, and so reads no further past it than its border.
    {Shader::bare, "bare", kBare, 0, named({"SPREAD", "WIDE", "COLOUR", "CLAMP"})},
};

const Fixed* fixedOf(Shader shader) {
    for (const Fixed& each : kFixed) {
        if (each.shader == shader) return &each;
    }
    return nullptr;
}

// GL ES's least high precision keeps 16 bits: on a target 4096 pixels across, a fragment's place
// and the texture place found from it are within a sixteenth of a pixel, as close as interpolation
// keeps a place, so any driver that has it will do. Medium precision, 10 bits, is whole pixels out.
bool hasHighFragmentPrecision() {
    GLint range[2] = {0, 0}, precision = 0;
    glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range, &precision);
    return precision > 0;
}

}  // namespace

Switches needs(const Look& look) {
    return those([&](const Switch& each) { return each.needed(look); });
}

Switches tolerates(const Look& look) {
    return those([&](const Switch& each) { return each.needed(look) || each.harmless(look); });
}

Programs::Programs() : placesFromPixel_(hasHighFragmentPrecision()) {
    for (const Fixed& each : kFixed)
        fixed_.push_back(programFor(each.main, definesOf(each.switches)));
}

const Program& Programs::of(Shader shader, Switches switches) {
    if (const Fixed* fixed = fixedOf(shader)) return *fixed_[fixed - kFixed];
    std::unique_ptr<Program>& paint = paints_[switches];
    if (!paint) paint = programFor(kPaint, definesOf(switches));
    return *paint;
}

Switches Programs::serves(Shader shader) {
    if (const Fixed* fixed = fixedOf(shader)) return fixed->switches | fixed->moot;
    return kEvery;
}

std::string Programs::nameOf(Shader shader, Switches switches) {
    if (const Fixed* fixed = fixedOf(shader)) return fixed->name;
    std::string name = "paint";
    for (size_t row = 0; row < std::size(kSwitches); ++row) {
        if (switches & bitOf(row)) name += std::string(" ") + kSwitches[row].name;
    }
    return name;
}

int Programs::made() const {
    return static_cast<int>(fixed_.size() + paints_.size());
}

// The switches made everywhere within each set of the others, those sets in the order of their
// bits.
const std::vector<Programs::Ahead>& Programs::everyProgram() {
    static const std::vector<Ahead> programs = [] {
        const Switches everywhere = those([](const Switch& each) { return each.everywhere; });
        std::vector<Ahead> programs;
        for (Switches extra = 0; extra <= kEvery; ++extra) {
            if (extra & everywhere) continue;
            for (Switches common = 0; common <= everywhere; ++common) {
                if ((common & ~everywhere) || !possible(extra | common)) continue;
                programs.push_back({Shader::paint, extra | common, true});
                if (extra != 0) continue;
                programs.push_back({Shader::paint, common, false});
                programs.push_back({Shader::paint, common, true, true});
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

}  // namespace engine::gles
