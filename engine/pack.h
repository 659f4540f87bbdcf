#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

// A baked drawing. Its pixels stay compressed until a renderer first needs them.
struct Picture {
    // Each tile has a palette of its own, which keeps files small and gradients smooth.
    struct Tile {
        int x = 0;
        int y = 0;
        Bytes png;
    };
    static constexpr float kHitCell = 2;       // units to the side of one bit of the hit mask
    static constexpr int kLongestSide = 4096;  // pixels

    std::string name;
    Rect bounds;  // what the pixels cover, about the pivot
    int width = 0;
    int height = 0;
    std::vector<Tile> tiles;  // whatever no tile covers is clear
    Bytes hitMask;            // row by row over `bounds`, lowest bit first, rows not padded

    int hitColumns() const { return static_cast<int>(std::ceil(bounds.width / kHitCell)); }
    int hitRows() const { return static_cast<int>(std::ceil(bounds.height / kHitCell)); }
    bool hits(Point point) const;
    Image decode() const;
};

enum class Property : uint8_t { x, y, rotation, scaleX, scaleY, alpha };

float& valueOf(Pose& pose, Property property);

// One property frame by frame. Easing and gestures were worked out by the baker.
struct Track {
    Property property = Property::x;
    std::vector<float> values;  // frame 1 first; one more than the clip has frames, for the wrap
    std::vector<int> cuts;      // frames that are jumped to, not moved to

    float at(int frame, float fraction) const;
};

// Movement for the eye alone, on the stage's clock: a wave, or with period 0 a steady drift.
struct Sway {
    Property property = Property::x;
    float amplitude = 0;  // added to the property; for a drift, per frame
    float period = 0;     // frames
    float phase = 0;      // 0 to 1
};

// What a layer shows from `frame` on.
struct Showing {
    enum class Kind : uint8_t { nothing, picture, clip };

    int frame = 1;
    Kind kind = Kind::nothing;
    int index = 0;       // into the pack's pictures or clips
    int startFrame = 0;  // where a clip is sent; 0 leaves it alone
    bool plays = false;  // whether it plays from there
};

// Pictures that replace a layer's own while a speaker is heard, quietest first.
struct Talk {
    std::string speaker;
    std::vector<int> mouths;
};

// A child on a clip's timeline. It has `showings` or `layers`, never both.
struct Layer {
    std::string name;
    std::string joint;  // pairs the layers of two clips of one puppet
    int from = 1;
    int to = 1;
    Pose pose;
    std::vector<Track> tracks;
    std::vector<Sway> sways;
    std::vector<Showing> showings;  // in frame order; nothing shows before the first
    std::vector<Layer> layers;
    Talk talk;
    Rect box;   // empty for none
    Rect crop;  // empty for none
    float hue = 0;
    bool mask = false;
    bool button = false;
    bool solid = false;
    bool inert = false;
    bool hidden = false;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Timeline {
    std::string name;
    int frames = 1;
    std::vector<Label> labels;  // in frame order
    std::vector<int> stops;
    std::vector<Layer> layers;
    bool button = false;
};

// A row of a module's sound table, with its audio: mono Ogg Vorbis at kSampleRate.
struct Sound {
    static constexpr float kLoudest = 16;  // factor or trim; above it, a pack is damaged

    std::string name;
    std::string speaker;  // whose mouth it moves, if anyone's
    float factor = 1;     // the table's volume factor
    float trim = 1;       // the level of the recording itself
    bool loops = false;
    int samples = 0;
    Bytes loudness;  // 0 to 255 for each kLoudnessRate-th of a second; only with a speaker
    Bytes ogg;
};

inline constexpr int kSampleRate = 32000;
inline constexpr int kLoudnessRate = 20;

// What the packs of this program are baked from, as a digest: the program and the baker of one
// checkout agree on it in every build folder, and it differs wherever the art or the baker does.
std::string_view packBuild();

// Everything that one module shows and plays. A clip refers only to clips that come before it.
struct Pack {
    static constexpr uint64_t kMostPixels = 64 << 20;  // of all its pictures, decoded

    std::string module;  // whose it is
    std::string build;   // the `packBuild()` of the baker that made it
    std::vector<Picture> pictures;
    std::vector<Timeline> clips;
    std::vector<Sound> sounds;

    const Picture* picture(std::string_view name) const;
    const Timeline* clip(std::string_view name) const;

    Bytes encode() const;
    // Nothing, if the bytes are cut, changed or not a pack, or if anything in it points or reaches
    // beyond what it should.
    static std::optional<Pack> decode(std::span<const uint8_t> bytes);
    // Nothing as well, if it is not that module's pack from this build.
    static std::optional<Pack> open(std::span<const uint8_t> bytes, std::string_view module);
    // Whether the bytes are that module's pack from this build, as the baker sealed it: what
    // `open` checks first, without reading the rest.
    static bool sealed(std::span<const uint8_t> bytes, std::string_view module);
};

}  // namespace engine
