#include "engine/pack.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x324b4150;  // "PAK2"

// A few times what the baker writes, and near enough that reading, building and drawing stay
// shallow and small: past these a pack is damaged.
constexpr int kDeepestTree = 64;                  // nodes inside nodes, as a clip builds them
constexpr int kDeepestRecord = kDeepestTree + 8;  // records inside records, as they are read
constexpr uint64_t kMostNodes = 1 << 14;          // that a clip builds, all its layers at once
constexpr float kFarthest = 1e6f;                 // units from the pivot that a picture may reach
constexpr size_t kMostReserved = 256;             // records made room for before they are read
// The most that a pose, track or sway gives each property, either way, in the order of Property:
// units, degrees, scales and opacity. Packs hold at most 2304 units, 422 degrees and a scale
// of 3.8; past these, what is worked out from a value might no longer fit an int.
constexpr float kMostOf[] = {kFarthest, kFarthest, 36000, 100, 100, 100};

struct Header {
    uint32_t magic;
    uint32_t checksum;
};

uint32_t checksumOf(std::span<const uint8_t> bytes) {
    uint32_t hash = 2166136261u;
    for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

// The fields of each record, told once for reading and writing.
// clang-format off
void fields(auto& io, Picture::Tile& t) { io(t.x, t.y, t.png); }
void fields(auto& io, Picture& p) { io(p.name, p.bounds, p.width, p.height, p.tiles, p.hitMask); }
void fields(auto& io, Rect& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Pose& p) { io(p.x, p.y, p.rotation, p.scaleX, p.scaleY, p.alpha); }
void fields(auto& io, Track& t) { io(t.property, t.values, t.cuts); }
void fields(auto& io, Sway& s) { io(s.property, s.amplitude, s.period, s.phase); }
void fields(auto& io, Showing& s) { io(s.frame, s.kind, s.index, s.startFrame, s.plays); }
void fields(auto& io, Talk& t) { io(t.speaker, t.mouths); }
void fields(auto& io, Label& l) { io(l.name, l.frame); }
void fields(auto& io, Timeline& t) { io(t.name, t.frames, t.labels, t.stops, t.layers, t.button); }
void fields(auto& io, Pack& p) { io(p.module, p.build, p.pictures, p.clips, p.sounds); }
// clang-format on

void fields(auto& io, Layer& l) {
    io(l.name, l.joint, l.from, l.to, l.pose, l.tracks, l.sways, l.showings, l.layers, l.talk,
       l.box, l.crop, l.hue, l.mask, l.button, l.solid, l.inert, l.hidden);
}

void fields(auto& io, Sound& s) {
    io(s.name, s.speaker, s.factor, s.trim, s.loops, s.samples, s.loudness, s.ogg);
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Moves records to or from bytes, as `Stream` does with raw memory.
template <class Stream>
struct Archive : Stream {
    template <class... Values>
    void operator()(Values&... values) {
        (transfer(values), ...);
    }

    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            // Any byte but 0 and 1 would be no bool at all.
            uint8_t byte = value;
            this->raw(&byte, 1);
            this->expect(byte <= 1);
            value = byte == 1;
        } else if constexpr (Plain<T>) {
            this->raw(&value, sizeof value);
            if constexpr (std::is_floating_point_v<T>) this->expect(std::isfinite(value));
        } else if constexpr (requires { value.resize(0); }) {
            auto count = static_cast<uint32_t>(value.size());
            transfer(count);
            using Element = typename T::value_type;
            if constexpr (Plain<Element>) {
                value.resize(this->limit(count, sizeof(Element)));
                if (!value.empty()) this->raw(value.data(), value.size() * sizeof value[0]);
                if constexpr (std::is_floating_point_v<Element>) {
                    for (const Element element : value) this->expect(std::isfinite(element));
                }
            } else {
                // One by one, so that a count far beyond what follows costs no more than that,
                // however deep records nest.
                const size_t total = this->limit(count, 1);
                value.reserve(std::min(total, kMostReserved));
                for (size_t index = 0; index < total && this->ok(); ++index) {
                    transfer(index < value.size() ? value[index] : value.emplace_back());
                }
            }
        } else {
            // Layers hold layers: a damaged pack could nest them until the stack ran out.
            if (++depth_ <= kDeepestRecord) fields(*this, value);
            this->expect(depth_-- <= kDeepestRecord);
        }
    }

    int depth_ = 0;  // records being read, one inside another
};

struct Writer {
    Bytes bytes = Bytes(sizeof(Header));

    size_t limit(size_t count, size_t) const { return count; }
    void expect(bool) const {}
    bool ok() const { return true; }
    void raw(const void* data, size_t size) {
        bytes.resize(bytes.size() + size);
        std::memcpy(bytes.data() + bytes.size() - size, data, size);
    }
};

struct Reader {
    std::span<const uint8_t> rest;
    bool failed = false;

    // Nothing, if fewer bytes are left than the elements take.
    size_t limit(size_t count, size_t size) {
        expect(count <= rest.size() / size);
        return failed ? 0 : count;
    }
    void expect(bool holds) { failed = failed || !holds; }
    bool ok() const { return !failed; }
    void raw(void* data, size_t size) {
        if (limit(size, 1) == 0) return;
        std::memcpy(data, rest.data(), size);
        rest = rest.subspan(size);
    }
};

// Whether what was read holds together: every index, count and size fits what it points into or
// sizes, so that nothing downstream need ever check again.
class Check {
public:
    explicit Check(const Pack& pack) : pack_(pack) {}

    bool operator()() {
        uint64_t pixels = 0;
        for (const Picture& picture : pack_.pictures) {
            if (!holds(picture)) return false;
            pixels += uint64_t(picture.width) * picture.height;
        }
        if (pixels > Pack::kMostPixels) return false;
        for (const Timeline& clip : pack_.clips) {
            if (!holds(clip)) return false;
        }
        for (const Sound& sound : pack_.sounds) {
            if (!holds(sound)) return false;
        }
        return true;
    }

private:
    // How far a clip's nodes nest, and how many it makes at most.
    struct Extent {
        int depth = 0;
        uint64_t nodes = 0;
    };

    static bool within(int value, int first, int last) { return first <= value && value <= last; }
    static bool within(float value, float first, float last) {
        return first <= value && value <= last;
    }

    static bool holds(const Picture& picture) {
        const Rect& bounds = picture.bounds;
        if (!within(picture.width, 1, Picture::kLongestSide) ||
            !within(picture.height, 1, Picture::kLongestSide)) {
            return false;
        }
        for (const float reach : {bounds.x, bounds.y, bounds.right(), bounds.bottom()}) {
            if (!within(reach, -kFarthest, kFarthest)) return false;
        }
        if (bounds.width < 0 || bounds.height < 0) return false;
        const uint64_t cells = uint64_t(picture.hitColumns()) * picture.hitRows();
        if (picture.hitMask.size() != (cells + 7) / 8) return false;
        for (const Picture::Tile& tile : picture.tiles) {
            const auto size = pngSize(tile.png);
            if (!size || tile.x < 0 || tile.y < 0 || size->width > picture.width - tile.x ||
                size->height > picture.height - tile.y) {
                return false;
            }
        }
        return true;
    }

    bool holds(const Timeline& clip) {
        if (clip.frames < 1) return false;
        int last = 1;
        for (const Label& label : clip.labels) {
            if (!within(label.frame, last, clip.frames)) return false;
            last = label.frame;
        }
        for (const int stop : clip.stops) {
            if (!within(stop, 1, clip.frames)) return false;
        }
        const auto extent = extentOf(clip.layers, clip);
        if (!extent) return false;
        extents_.push_back(*extent);
        return true;
    }

    // Nothing if a layer does not fit its clip. Clips are checked in order, and may show only
    // those before them, whose extents are known.
    std::optional<Extent> extentOf(const std::vector<Layer>& layers, const Timeline& clip) const {
        Extent all;
        for (const Layer& layer : layers) {
            if (!holds(layer, clip)) return std::nullopt;
            Extent inner;
            for (const Showing& showing : layer.showings) {
                if (showing.kind != Showing::Kind::clip) continue;
                const Extent& shown = extents_[showing.index];
                inner = {std::max(inner.depth, shown.depth), std::max(inner.nodes, shown.nodes)};
            }
            if (!layer.layers.empty()) {
                const auto group = extentOf(layer.layers, clip);
                if (!group) return std::nullopt;
                inner = *group;
            }
            all.depth = std::max(all.depth, inner.depth + 1);
            all.nodes += inner.nodes + 1;
            if (all.depth > kDeepestTree || all.nodes > kMostNodes) return std::nullopt;
        }
        return all;
    }

    bool holds(const Layer& layer, const Timeline& clip) const {
        if (layer.from < 1 || layer.to > clip.frames) return false;
        if (!layer.showings.empty() && !layer.layers.empty()) return false;
        const auto values = static_cast<size_t>(clip.frames) + 1;  // frame 1 again, at the end
        Pose pose = layer.pose;
        for (int property = 0; property < std::ssize(kMostOf); ++property) {
            if (!bounded(Property(property), valueOf(pose, Property(property)))) return false;
        }
        for (const Track& track : layer.tracks) {
            if (!known(track.property) || track.values.size() != values) return false;
            for (const float value : track.values) {
                if (!bounded(track.property, value)) return false;
            }
        }
        for (const Sway& sway : layer.sways) {
            if (!known(sway.property) || !bounded(sway.property, sway.amplitude)) return false;
        }
        int last = 1;
        for (const Showing& showing : layer.showings) {
            if (!within(showing.frame, last, clip.frames) || !holds(showing)) return false;
            last = showing.frame;
        }
        for (const int mouth : layer.talk.mouths) {
            if (!within(mouth, 0, static_cast<int>(pack_.pictures.size()) - 1)) return false;
        }
        return true;
    }

    bool holds(const Showing& showing) const {
        switch (showing.kind) {
            case Showing::Kind::nothing: return true;
            case Showing::Kind::picture:
                return within(showing.index, 0, static_cast<int>(pack_.pictures.size()) - 1);
            case Showing::Kind::clip:
                // Only a clip before this one, which cannot contain it in turn.
                return within(showing.index, 0, static_cast<int>(extents_.size()) - 1) &&
                       within(showing.startFrame, 0, pack_.clips[showing.index].frames);
        }
        return false;
    }

    static bool known(Property property) { return property <= Property::alpha; }
    static bool bounded(Property property, float value) {
        const float most = kMostOf[static_cast<size_t>(property)];
        return within(value, -most, most);
    }

    static bool holds(const Sound& sound) {
        constexpr int kPerLevel = kSampleRate / kLoudnessRate;
        const auto levels = (static_cast<int64_t>(sound.samples) + kPerLevel - 1) / kPerLevel;
        return sound.samples >= 0 && sound.factor > 0 && sound.factor <= Sound::kLoudest &&
               within(sound.trim, 0.f, Sound::kLoudest) &&
               (sound.loudness.empty() || std::cmp_equal(sound.loudness.size(), levels)) &&
               std::cmp_equal(lengthOf(sound.ogg).value_or(-1), sound.samples);
    }

    // The samples that an Ogg stream says it holds: the position of its last page. Nothing unless
    // its pages run exactly to its end, and their positions never go back, so that none is beyond
    // it: the decoder adds to them, and one near the end of its range would overflow. A page on
    // which no packet ends has -1. Nothing either for pages of more than one stream, a chain: the
    // decoder reads each link's headers ahead, and those of a damaged link it never frees.
    static std::optional<int64_t> lengthOf(std::span<const uint8_t> ogg) {
        constexpr size_t kHeader = 27;  // before the page's table of segment lengths
        constexpr size_t kSerial = 14;
        constexpr int64_t kNoPacketEnds = -1;
        std::optional<int64_t> length;
        int64_t last = 0;
        const std::span<const uint8_t> first = ogg;
        while (!ogg.empty()) {
            if (ogg.size() < kHeader || std::memcmp(ogg.data(), "OggS", 4) != 0) return {};
            if (std::memcmp(ogg.data() + kSerial, first.data() + kSerial, 4) != 0) return {};
            const size_t segments = ogg[26];
            if (ogg.size() < kHeader + segments) return {};
            size_t size = kHeader + segments;
            for (size_t segment = 0; segment < segments; ++segment) size += ogg[kHeader + segment];
            if (ogg.size() < size) return {};
            uint64_t bits = 0;
            for (int byte = 7; byte >= 0; --byte) bits = bits << 8 | ogg[6 + byte];
            const auto position = static_cast<int64_t>(bits);
            if (position != kNoPacketEnds && position < last) return {};
            last = std::max(last, position);
            length = position;
            ogg = ogg.subspan(size);
        }
        if (length == kNoPacketEnds) return {};
        return length;
    }

    const Pack& pack_;
    std::vector<Extent> extents_;  // of the clips checked so far
};

template <class T>
const T* named(const std::vector<T>& all, std::string_view name) {
    const auto found =
        std::find_if(all.begin(), all.end(), [&](auto& t) { return t.name == name; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

bool Picture::hits(Point point) const {
    if (!bounds.contains(point)) return false;
    const auto column = static_cast<size_t>((point.x - bounds.x) / kHitCell);
    const auto row = static_cast<size_t>((point.y - bounds.y) / kHitCell);
    const size_t bit = row * hitColumns() + column;
    return bit / 8 < hitMask.size() && (hitMask[bit / 8] >> (bit % 8) & 1);
}

Image Picture::decode() const {
    Image image{width, height, Bytes(4 * width * height)};
    for (const Tile& tile : tiles) {
        const auto part = decodePng(tile.png);
        if (!part || tile.x + part->width > width || tile.y + part->height > height) continue;
        for (int row = 0; row < part->height; ++row) {
            std::memcpy(&image.pixels[4 * ((tile.y + row) * width + tile.x)],
                        &part->pixels[4 * row * part->width], 4 * part->width);
        }
    }
    return image;
}

float& valueOf(Pose& pose, Property property) {
    static constexpr float Pose::*kMembers[] = {&Pose::x,      &Pose::y,      &Pose::rotation,
                                                &Pose::scaleX, &Pose::scaleY, &Pose::alpha};
    return pose.*kMembers[static_cast<size_t>(property)];
}

float Track::at(int frame, float fraction) const {
    const float now = values[frame - 1];
    if (fraction == 0 || std::find(cuts.begin(), cuts.end(), frame + 1) != cuts.end()) return now;
    return now + (values[frame] - now) * fraction;
}

const Picture* Pack::picture(std::string_view name) const {
    return named(pictures, name);
}

const Timeline* Pack::clip(std::string_view name) const {
    return named(clips, name);
}

Bytes Pack::encode() const {
    Archive<Writer> writer;
    writer(const_cast<Pack&>(*this));  // shares its field lists with the reader; changes nothing
    const Header header{kMagic, checksumOf(std::span(writer.bytes).subspan(sizeof(Header)))};
    std::memcpy(writer.bytes.data(), &header, sizeof header);
    return std::move(writer.bytes);
}

std::optional<Pack> Pack::decode(std::span<const uint8_t> bytes) {
    Archive<Reader> reader{{bytes}};
    Header header{};
    reader(header.magic, header.checksum);
    if (header.magic != kMagic || header.checksum != checksumOf(reader.rest)) return std::nullopt;

    Pack pack;
    reader(pack);
    if (reader.failed || !reader.rest.empty() || !Check(pack)()) return std::nullopt;
    return pack;
}

std::optional<Pack> Pack::open(std::span<const uint8_t> bytes, std::string_view module) {
    auto pack = decode(bytes);
    if (!pack || pack->module != module || pack->build != packBuild()) return std::nullopt;
    return pack;
}

bool Pack::sealed(std::span<const uint8_t> bytes, std::string_view module) {
    Archive<Reader> reader{{bytes}};
    Header header{};
    reader(header.magic, header.checksum);
    if (header.magic != kMagic || header.checksum != checksumOf(reader.rest)) return false;
    std::string name;
    std::string build;
    reader(name, build);
    return !reader.failed && name == module && build == packBuild();
}

}  // namespace engine
