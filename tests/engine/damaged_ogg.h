#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

// An Ogg file as pages and packets, to damage a sound where a decoder looks and then seal its pages
// again, so that each still passes its checksum and the damage reaches the decoder.
struct OggFile {
    struct Page {
        size_t start, data, end;
    };

    std::vector<uint8_t> bytes;
    std::vector<Page> pages;
    std::vector<std::vector<size_t>> packets;  // each packet's bytes, as offsets into the file

    explicit OggFile(std::vector<uint8_t> file) : bytes(std::move(file)) { parse(); }

    // Where byte `at` of a packet is in the file; past its end, the packet's last byte.
    size_t offset(size_t packet, size_t at) const {
        const auto& where = packets.at(packet);
        return where.at(std::min(at, where.size() - 1));
    }
    uint8_t& at(size_t packet, size_t index) { return bytes[offset(packet, index)]; }
    // The position of a page's last sample; -1 if no packet ends on it.
    int64_t granule(size_t page) const {
        uint64_t position = 0;
        for (int i = 7; i >= 0; --i) position = position << 8 | bytes[pages.at(page).start + 6 + i];
        return static_cast<int64_t>(position);
    }
    void put32(size_t packet, size_t index, uint32_t value) {
        for (int i = 0; i < 4; ++i) at(packet, index + i) = static_cast<uint8_t>(value >> 8 * i);
    }

    // The checksum of every page that still has its whole header and data.
    void seal() {
        for (const Page& page : pages) {
            if (page.end > bytes.size()) continue;
            std::memset(&bytes[page.start + 22], 0, 4);
            uint32_t crc = 0;
            for (size_t i = page.start; i < page.end; ++i) {
                crc ^= static_cast<uint32_t>(bytes[i]) << 24;
                for (int bit = 0; bit < 8; ++bit) {
                    crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
                }
            }
            for (int i = 0; i < 4; ++i)
                bytes[page.start + 22 + i] = static_cast<uint8_t>(crc >> 8 * i);
        }
    }

private:
    void parse() {
        std::vector<size_t> open;
        size_t start = 0;
        while (start + 27 <= bytes.size() && std::memcmp(&bytes[start], "OggS", 4) == 0) {
            const size_t segments = bytes[start + 26];
            size_t data = start + 27 + segments;
            if (data > bytes.size()) break;
            size_t end = data;
            for (size_t i = 0; i < segments; ++i) end += bytes[start + 27 + i];
            pages.push_back({start, data, end});
            size_t cursor = data;
            for (size_t i = 0; i < segments && cursor <= bytes.size(); ++i) {
                const size_t lace = bytes[start + 27 + i];
                for (size_t b = 0; b < lace && cursor + b < bytes.size(); ++b) {
                    open.push_back(cursor + b);
                }
                cursor += lace;
                if (lace < 255) packets.push_back(std::exchange(open, {}));
            }
            start = end;
        }
    }
};

// One kind of damage a row: the sound as damaged, whether nothing of it can be heard, whether a
// pack that holds it fails to load by a check that the decoder's own would not make, and whether
// its last page tells another length, which is then a check that refuses it. Those refused the
// decoder never sees: some would overflow its sums, and a damaged link of a chain it never frees.
// The rest are refused, if at all, by the check of their pages' positions or streams alone.
struct DamagedOgg {
    std::string kind;
    std::vector<uint8_t> bytes;
    bool silent = true;
    bool refused = false;
    bool otherLength = false;
};

// The kinds of damage done to a sound whose packets are the usual three headers and then audio.
inline std::vector<DamagedOgg> damagedOggs(const std::vector<uint8_t>& ogg) {
    const OggFile whole(ogg);
    const auto cut = [&](size_t size) {
        return std::vector<uint8_t>(ogg.begin(), ogg.begin() + std::min(size, ogg.size()));
    };
    const auto sealed = [&](auto damage) {
        OggFile file(ogg);
        damage(file);
        file.seal();
        return file.bytes;
    };
    const auto& setup = whole.packets.at(2);
    const size_t vendor = whole.bytes[whole.offset(1, 7)];
    const auto field = [&](size_t page, size_t at, std::initializer_list<uint8_t> values) {
        return sealed([=](OggFile& file) {
            size_t i = file.pages.at(page).start + at;
            for (const uint8_t value : values) file.bytes[i++] = value;
        });
    };
    const auto granule = [&](size_t page, int64_t value) {
        return sealed([=](OggFile& file) {
            for (int i = 0; i < 8; ++i) {
                file.bytes[file.pages.at(page).start + 6 + i] =
                    static_cast<uint8_t>(static_cast<uint64_t>(value) >> 8 * i);
            }
        });
    };
    const size_t last = whole.pages.size() - 1;
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    std::mt19937 random(7);
    std::vector<uint8_t> garbage(4000);
    for (auto& byte : garbage) byte = static_cast<uint8_t>(random());
    std::vector<uint8_t> chained = ogg;
    chained.insert(chained.end(), ogg.begin(), ogg.end());
    std::vector<uint8_t> chainedDamaged = ogg;
    const auto second = sealed([&](OggFile& file) {
        for (size_t i = 0; i < setup.size(); i += 7) file.at(2, i) ^= 0xa5;
    });
    chainedDamaged.insert(chainedDamaged.end(), second.begin(), second.end());
    // Before the last page, a second link of another serial whose headers are not Vorbis. Its
    // positions go on from the first's, so they never go back, and the last page still tells the
    // length.
    const auto carriedOn = [&] {
        size_t headers = 0;  // the pages up to the one on which the setup ends
        while (whole.pages.at(headers++).end <= setup.back()) {
        }
        const auto page = [&](size_t p) { return ogg.begin() + whole.pages.at(p).start; };
        std::vector<uint8_t> bytes(ogg.begin(), page(last));
        bytes.insert(bytes.end(), ogg.begin(), page(headers));
        bytes.insert(bytes.end(), page(last), ogg.end());
        OggFile file(std::move(bytes));
        const auto before = static_cast<uint64_t>(whole.granule(last - 1));
        for (size_t p = last; p < file.pages.size(); ++p) {
            uint8_t* header = &file.bytes[file.pages[p].start];
            for (int i = 0; i < 4; ++i) header[14 + i] ^= static_cast<uint8_t>(0x5a + i);
            for (int i = 0; i < 8 && p + 1 < file.pages.size(); ++i)
                header[6 + i] = static_cast<uint8_t>(before >> 8 * i);
        }
        std::memcpy(&file.bytes[file.pages[last].data + 1], "theora", 6);
        file.seal();
        return file.bytes;
    }();
    std::vector<uint8_t> swapped = ogg;
    const auto& page2 = whole.pages.at(2);
    const auto& page3 = whole.pages.at(3);
    std::rotate(swapped.begin() + page2.start, swapped.begin() + page3.start,
                swapped.begin() + page3.end);

    return {
        {"empty", {}},
        {"garbage", garbage},
        {"the capture pattern alone", {'O', 'g', 'g', 'S'}},
        {"cut in the first page's header", cut(20)},
        {"cut after the identification", cut(whole.pages.at(0).end)},
        {"cut in the comments", cut(whole.offset(1, 10))},
        {"cut in the codebooks", cut(whole.offset(2, 40))},
        {"cut in the setup's end", cut(setup.back() - 20)},
        {"cut before the audio", cut(setup.back() + 1)},
        {"cut in the audio", cut(ogg.size() / 2), false},
        {"one byte short", cut(ogg.size() - 1), false},
        {"not Vorbis", sealed([](OggFile& f) { std::memcpy(&f.at(0, 0), "\x80theora", 7); })},
        {"a later version", sealed([](OggFile& f) { f.put32(0, 7, 1); })},
        {"no channels", sealed([](OggFile& f) { f.at(0, 11) = 0; })},
        {"two channels claimed", sealed([](OggFile& f) { f.at(0, 11) = 2; })},
        {"255 channels claimed", sealed([](OggFile& f) { f.at(0, 11) = 255; })},
        {"rate 0", sealed([](OggFile& f) { f.put32(0, 12, 0); })},
        {"rate 44100", sealed([](OggFile& f) { f.put32(0, 12, 44100); })},
        {"rate 4294967295", sealed([](OggFile& f) { f.put32(0, 12, 0xffffffff); })},
        {"block sizes 0", sealed([](OggFile& f) { f.at(0, 28) = 0; })},
        {"block sizes 2^15", sealed([](OggFile& f) { f.at(0, 28) = 0xff; })},
        {"block sizes reversed", sealed([](OggFile& f) { f.at(0, 28) = 0x8b; })},
        {"no framing bit", sealed([](OggFile& f) { f.at(0, 29) = 0; })},
        {"vendor longer than the file", sealed([](OggFile& f) { f.put32(1, 7, 0xfffffff0); })},
        {"2^31 comments", sealed([&](OggFile& f) { f.put32(1, 11 + vendor, 0x7fffffff); })},
        {"256 codebooks", sealed([](OggFile& f) { f.at(2, 7) = 255; })},
        {"codebook without its sync", sealed([](OggFile& f) { f.at(2, 8) ^= 0xff; })},
        {"codebook of 65535 dimensions",
         sealed([](OggFile& f) { f.at(2, 11) = f.at(2, 12) = 0xff; })},
        {"codebook of 2^24 entries",
         sealed([](OggFile& f) { f.at(2, 13) = f.at(2, 14) = f.at(2, 15) = 0xff; })},
        {"codebook lengths flipped", sealed([](OggFile& f) {
             for (size_t i = 17; i < 60; i += 3) f.at(2, i) ^= 0x5a;
         })},
        {"floors, residues, mappings flipped", sealed([&](OggFile& f) {
             for (size_t i = setup.size() / 2; i < setup.size(); i += 11) f.at(2, i) ^= 0x5a;
         })},
        {"setup's end zeroed", sealed([&](OggFile& f) {
             for (size_t i = setup.size() - 64; i < setup.size(); ++i) f.at(2, i) = 0;
         })},
        {"setup flipped, pages not sealed",
         [&] {
             OggFile f(ogg);
             for (size_t i = 0; i < setup.size(); i += 5) f.at(2, i) ^= 0xff;
             return f.bytes;
         }()},
        {"audio flipped throughout", sealed([](OggFile& f) {
             for (size_t p = 3; p < f.packets.size(); ++p) {
                 for (size_t i = 0; i < f.packets[p].size(); i += 13) f.at(p, i) ^= 0x81;
             }
         }),
         false},
        {"audio zeroed", sealed([](OggFile& f) {
             for (size_t p = 3; p < f.packets.size(); ++p) {
                 for (size_t i = 0; i < f.packets[p].size(); ++i) f.at(p, i) = 0;
             }
         }),
         false},
        {"last page longer than the file", field(last, 27, {255, 255}), false},
        {"last granule 2^63 - 1", granule(last, most), false, false, true},
        {"last granule -1", granule(last, -1), false, false, true},
        {"last granule -2^63", granule(last, -most - 1), false, true, true},
        {"granule -2^63 before the last", granule(last - 1, -most - 1), false, true},
        {"first granule 2^63 - 1", granule(0, most), false, true},
        {"granule 2^63 - 1 before the last", granule(last - 1, most), false, true},
        {"granule before the last past the length", granule(last - 1, whole.granule(last) + 1),
         false, true},
        {"granule before the last -1: no packet ends there", granule(last - 1, -1), false},
        {"pages out of order", swapped, false},
        {"a second start of stream", field(3, 5, {2}), false},
        {"another stream's serial", field(3, 14, {1, 2, 3, 4}), false, true},
        {"two sounds chained", chained, false, true},
        {"chained to a damaged sound", chainedDamaged, false, true},
        {"chained on, the second link not Vorbis", carriedOn, false, true},
    };
}

// Seeded damage at random: bytes flipped in a page's header or data, then sealed, or a cut.
inline std::vector<uint8_t> damagedAtRandom(const std::vector<uint8_t>& ogg, uint32_t seed) {
    std::mt19937 random(seed);
    OggFile file(ogg);
    const auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    switch (below(4)) {
        case 0: file.bytes.resize(below(ogg.size())); return file.bytes;
        case 1: {
            const auto& page = file.pages[below(file.pages.size())];
            file.bytes[page.start + 4 + below(18)] ^= static_cast<uint8_t>(1 + below(255));
            break;
        }
        default:
            for (size_t flips = 1 + below(4); flips > 0; --flips) {
                const size_t packet = below(std::min<size_t>(file.packets.size(), 4));
                file.at(packet, below(file.packets[packet].size())) ^=
                    static_cast<uint8_t>(1 << below(8));
            }
    }
    file.seal();
    return file.bytes;
}
