#include "engine/pack.h"

#include <cstring>
#include <type_traits>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x324b4150;  // "PAK2"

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
        if constexpr (Plain<T>) {
            this->raw(&value, sizeof value);
        } else if constexpr (requires { value.resize(0); }) {
            auto count = static_cast<uint32_t>(value.size());
            transfer(count);
            value.resize(this->limit(count));
            if constexpr (Plain<typename T::value_type>) {
                if (!value.empty()) this->raw(value.data(), value.size() * sizeof value[0]);
            } else {
                for (auto& element : value) transfer(element);
            }
        } else {
            fields(*this, value);
        }
    }
};

struct Writer {
    Bytes bytes = Bytes(sizeof(Header));

    size_t limit(size_t count) const { return count; }
    void raw(const void* data, size_t size) {
        bytes.resize(bytes.size() + size);
        std::memcpy(bytes.data() + bytes.size() - size, data, size);
    }
};

struct Reader {
    std::span<const uint8_t> rest;
    bool failed = false;

    size_t limit(size_t count) {
        failed = failed || count > rest.size();
        return failed ? 0 : count;
    }
    void raw(void* data, size_t size) {
        if (limit(size) == 0) return;
        std::memcpy(data, rest.data(), size);
        rest = rest.subspan(size);
    }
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
    if (reader.failed || !reader.rest.empty()) return std::nullopt;
    return pack;
}

std::optional<Pack> Pack::open(std::span<const uint8_t> bytes, std::string_view module) {
    auto pack = decode(bytes);
    if (!pack || pack->module != module || pack->build != packBuild()) return std::nullopt;
    return pack;
}

}  // namespace engine
