/*
 * Films clips and pictures into cells for a sheet. For each name it chooses the frames, plays the
 * clip on a stage of its own up to each of them, dresses it and records its draw list. Cells that
 * belong together then get a common view from the bounds of their lists. Garments are ticked off
 * along the way, so that a child found nowhere can be reported at the end.
 */
#include "tools/sheet/cells.h"

#include <algorithm>
#include <set>

#include "engine/clip.h"
#include "engine/stage.h"
#include "tools/baker/keyframes.h"

namespace sheet {
namespace {

using baker::Error;
using baker::quote;
using engine::Clip;
using engine::Node;
using engine::Rect;
using engine::Timeline;

constexpr int kCellsOfLoneStrip = 16;
constexpr int kCellsOfStrip = 8;
constexpr Rect kEverywhere{-2e4f, -2e4f, 4e4f, 4e4f};

// What a list covers, as far as its masks let it.
Rect boundsOf(const engine::DrawList& list) {
    namespace draw = engine::draw;
    // Two stacks: the areas being summed and the windows that cut them. Shapes after BeginMask go
    // into a sum of their own, which UseMask turns into a window until EndMask. A mask from 0 to
    // 10 over a sprite from 5 to 25 leaves 5 to 10. A nested window needs no cutting, as its
    // shapes were already cut by the outer one.
    std::vector<Rect> sums{{}}, windows{kEverywhere};
    const auto add = [&](Rect rect) {
        sums.back() = sums.back().united(rect.intersected(windows.back()));
    };
    for (const engine::DrawCommand& command : list) {
        if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
            add(sprite->matrix * sprite->picture->bounds);
        } else if (const auto* quad = std::get_if<draw::Quad>(&command)) {
            // A corner has no extent, so it goes in as a tiny square.
            for (const engine::Point corner : quad->corners) add({corner.x, corner.y, 0.1f, 0.1f});
        } else if (std::holds_alternative<draw::BeginMask>(command)) {
            sums.emplace_back();
        } else if (std::holds_alternative<draw::UseMask>(command)) {
            windows.push_back(sums.back());
            sums.pop_back();
        } else if (std::holds_alternative<draw::EndMask>(command)) {
            windows.pop_back();
        }
    }
    return sums.back().empty() ? Rect{} : sums.back();
}

void collectSpeakers(const std::vector<engine::Layer>& layers, std::set<std::string>& speakers) {
    for (const engine::Layer& layer : layers) {
        if (!layer.talk.speaker.empty()) speakers.insert(layer.talk.speaker);
        collectSpeakers(layer.layers, speakers);
    }
}

// For each speaker an endless, silent line that goes through all the mouths.
std::vector<engine::Sound> babbleFor(const engine::Pack& pack) {
    const engine::Bytes loudness{250, 60, 190, 0, 130, 250, 110};
    // Just long enough for one pass through the loudness values. Multiplying first avoids losing a
    // fraction in the division.
    const int samples = std::ssize(loudness) * engine::kSampleRate / engine::kLoudnessRate;
    std::set<std::string> speakers;
    for (const Timeline& clip : pack.clips) collectSpeakers(clip.layers, speakers);
    std::vector<engine::Sound> lines;
    for (const std::string& speaker : speakers) {
        lines.push_back({.speaker = speaker, .samples = samples, .loudness = loudness});
    }
    return lines;
}

std::vector<Clip*> clipsIn(Node& tree, const std::function<bool(const Clip&)>& wanted) {
    std::vector<Clip*> found;
    tree.visit([&](Node& node) {
        if (Clip* clip = node.asClip(); clip && wanted(*clip)) found.push_back(clip);
    });
    return found;
}

bool hasStates(const Timeline& timeline) {
    // As many labels as frames is taken to mean that each frame is a state rather than a step of a
    // movement.
    return std::ssize(timeline.labels) == timeline.frames;
}

std::string frameCaption(const Timeline& timeline, int frame) {
    const auto label = std::ranges::find(timeline.labels, frame, &engine::Label::frame);
    return std::to_string(frame) + (label == timeline.labels.end() ? "" : " " + label->name);
}

// Keeps references to the excerpt, the options and the host, so these must outlive it. It is good
// for one `shoot`, which moves the cells out.
class Camera {
public:
    Camera(const baker::Excerpt& excerpt, const Options& options, engine::Host& host)
        : excerpt_(excerpt), options_(options), host_(host) {
        if (options.talk) babble_ = babbleFor(excerpt.pack);
    }

    std::vector<Cell> shoot() {
        for (const std::string& name : excerpt_.names) {
            if (const Timeline* clip = excerpt_.pack.clip(name)) {
                shootClip(*clip);
            } else {
                // The cell's drawing points to the picture in the pack, so the excerpt must
                // outlive the cells.
                const engine::Picture* picture = excerpt_.pack.picture(name);
                keep({{name, {engine::draw::Sprite{picture}}}});
            }
        }
        // Only now is it known what was dressed: a child need not be in every clip or frame, but
        // has to turn up in at least one of those filmed.
        for (const Garment& garment : options_.outfit) {
            if (!dressed_.contains(garment.child)) throw Error("no child " + quote(garment.child));
        }
        return std::move(cells_);
    }

private:
    void shootClip(const Timeline& timeline) {
        const std::set<int> frames = framesOf(timeline);
        if (options_.each.empty()) keep(film(timeline, frames, timeline.name, options_.outfit));

        for (const std::string& child : options_.each) {
            std::vector<Cell> row;
            for (const engine::Label& label : labelsOf(timeline, child)) {
                std::vector<Garment> outfit = options_.outfit;
                // Added last, so that it wins over a garment for the same child in the common
                // outfit.
                outfit.push_back({child, label.name});
                std::ranges::move(film(timeline, frames, label.name, outfit),
                                  std::back_inserter(row));
            }
            keep(std::move(row));
        }
    }

    // Named frames come first, then every nth, then an even spread. The set sorts them, which
    // `film` relies on as it only plays forward, and drops duplicates.
    std::set<int> framesOf(const Timeline& timeline) const {
        std::set<int> frames;
        for (const std::string& word : options_.frames) {
            frames.insert(baker::frameIn(timeline, baker::Value().makeScalar(word)));
        }
        if (!frames.empty()) return frames;

        // A step of 0 ends the loop before it starts. A step of 10 over 25 frames gives 1, 11 and
        // 21.
        for (int frame = 1; options_.every && frame <= timeline.frames; frame += options_.every) {
            frames.insert(frame);
        }
        if (!frames.empty()) return frames;

        const int count = options_.cells ? options_.cells : usualCells(timeline);
        // One cell is handled apart, as the spread below would divide by 0. It shows the first
        // state or the middle: frame 5 of 9.
        if (count == 1) return {hasStates(timeline) ? 1 : timeline.frames / 2 + 1};
        for (int cell = 0; cell < count; ++cell) {
            // The first and last frame are both included: 8 cells over 36 frames give 1, 6, 11 and
            // so on to 36. With 3 frames the 8 cells shrink to 1, 2 and 3.
            frames.insert(1 + cell * (timeline.frames - 1) / (count - 1));
        }
        return frames;
    }

    int usualCells(const Timeline& timeline) const {
        const auto isGlob = [](const std::string& name) { return name.find('*') != name.npos; };
        // Globs and `each` can give many subjects, so one cell for each will do.
        if (std::ranges::any_of(options_.patterns, isGlob) || !options_.each.empty()) return 1;
        if (hasStates(timeline)) return timeline.frames;
        return excerpt_.names.size() == 1 ? kCellsOfLoneStrip : kCellsOfStrip;
    }

    std::vector<engine::Label> labelsOf(const Timeline& timeline, const std::string& child) const {
        engine::Stage stage(host_, 1);
        // Which timeline a child has is read from a live clip, so one is set up on a stage that
        // lasts only for this call.
        Clip& clip = stage.root().add<Clip>(engine::Assets{stage, excerpt_.pack}, timeline);
        return excerpt_.pack.clip(clip.clip(child).symbol())->labels;
    }

    std::vector<Cell> film(const Timeline& timeline, const std::set<int>& frames,
                           const std::string& title, const std::vector<Garment>& outfit) {
        engine::Stage stage(host_, 1);
        Clip& clip = stage.root().add<Clip>(engine::Assets{stage, excerpt_.pack}, timeline);
        for (const engine::Sound& line : babble_) stage.mixer().play(line, 1, true);

        std::vector<Cell> strip;
        for (const int frame : frames) {
            while (clip.currentFrame() < frame) {
                // Called before each step, since a clip that has been stopped would not reach the
                // frame.
                clip.play();
                stage.step();
            }
            // Done anew for every cell, as the steps since the last one may have brought in other
            // clips.
            for (const Garment& garment : outfit) dress(clip, garment);
            std::string caption = strip.empty() ? title + "  " : "";
            if (timeline.frames > 1) caption += frameCaption(timeline, frame);
            // The clip draws straight into the new cell's list.
            clip.draw({strip.emplace_back(Cell{caption}).drawing, kEverywhere});
        }
        return strip;
    }

    // Dresses the clips of that name and also those that share a slot with them: if one called
    // "hat" is in slot "head", all clips of that slot get the label and the hue.
    void dress(Clip& figure, const Garment& garment) {
        const auto slotOf = [&](const Clip& clip) {
            const auto slot = excerpt_.slots.find(clip.symbol());
            return slot == excerpt_.slots.end() ? "" : slot->second;
        };
        const auto isNamed = [&](const Clip& clip) { return clip.name == garment.child; };
        std::set<std::string> slots;
        for (const Clip* clip : clipsIn(figure, isNamed)) slots.insert(slotOf(*clip));
        // The empty text stands for no slot; left in, it would match every clip without one.
        slots.erase("");

        const auto isPiece = [&](const Clip& c) { return isNamed(c) || slots.contains(slotOf(c)); };
        for (Clip* piece : clipsIn(figure, isPiece)) {
            piece->gotoAndStop(garment.label);
            piece->setHue(garment.hue);
            dressed_.insert(garment.child);
        }
    }

    // Cells that belong together get one view, and a row to themselves.
    void keep(std::vector<Cell> group) {
        if (group.empty()) return;
        Rect view;
        for (const Cell& cell : group) view = view.united(boundsOf(cell.drawing));
        for (Cell& cell : group) cell.view = options_.view.value_or(view);
        // A strip starts a row, and so does whatever follows it, while single cells go on in the
        // same row. Groups of 1, 1, 3 and 1 start rows at the third and the fourth.
        group[0].startsRow = group.size() > 1 || rowIsFull_;
        rowIsFull_ = group.size() > 1;
        std::ranges::move(group, std::back_inserter(cells_));
    }

    const baker::Excerpt& excerpt_;
    const Options& options_;
    engine::Host& host_;
    std::vector<engine::Sound> babble_;
    std::set<std::string> dressed_;
    std::vector<Cell> cells_;
    bool rowIsFull_ = false;
};

}  // namespace

std::vector<Cell> shootCells(const baker::Excerpt& excerpt, const Options& options,
                             engine::Host& host) {
    return Camera(excerpt, options, host).shoot();
}

}  // namespace sheet
