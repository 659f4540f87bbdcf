#include "tools/bench/fill.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/gles/objects.h"
#include "engine/gles/polygon.h"
#include "engine/image.h"
#include "tools/play/whole_game.h"

namespace bench {
namespace {

using engine::DrawList;
using engine::Point;
using engine::Rect;
using engine::gles::areaOf;
using engine::gles::clipped;
using engine::gles::Corners;
using engine::gles::cornersOf;
using engine::gles::Polygon;

constexpr double kFillBudget = 1.3;  // times the cost of a bare textured pass

constexpr int kSettle = 40;   // frames from the module's start to its first screen
constexpr int kScreens = 8;   // lists taken
constexpr int kBetween = 45;  // frames between two lists
constexpr int kRounds = 12;   // timed, of each list drawn each way

double milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Fragments shaded for the list on a target of the stage's size, over that size: each quad once,
// and a blur once more over what it smears.
double overdraw(const DrawList& list) {
    const Rect stage = engine::kStage;
    double fragments = 0;
    std::optional<Polygon> blurred;  // the corners of what a blur under way holds
    const auto add = [&](const Corners& corners) {
        const Polygon seen = clipped({corners.begin(), corners.end()}, stage);
        if (seen.size() < 3) return;
        fragments += areaOf(seen);
        if (!blurred) return;
        blurred->insert(blurred->end(), seen.begin(), seen.end());
    };
    for (const engine::DrawCommand& command : list) {
        if (const auto* sprite = std::get_if<engine::draw::Sprite>(&command)) {
            if (!sprite->picture->tiles.empty()) {
                add(cornersOf(sprite->picture->bounds, sprite->matrix));
            }
        } else if (const auto* bitmap = std::get_if<engine::draw::Bitmap>(&command)) {
            const auto& image = *bitmap->image;
            add(cornersOf({0, 0, float(image.width), float(image.height)}, bitmap->matrix));
        } else if (const auto* quad = std::get_if<engine::draw::Quad>(&command)) {
            add(quad->corners);
        } else if (std::holds_alternative<engine::draw::BeginBlur>(command)) {
            blurred.emplace();
        } else if (const auto* end = std::get_if<engine::draw::EndBlur>(&command)) {
            if (blurred && !blurred->empty()) {
                const auto [left, right] = std::minmax_element(
                    blurred->begin(), blurred->end(), [](Point a, Point b) { return a.x < b.x; });
                const auto [top, bottom] = std::minmax_element(
                    blurred->begin(), blurred->end(), [](Point a, Point b) { return a.y < b.y; });
                const Rect r{left->x, top->y, right->x - left->x, bottom->y - top->y};
                fragments +=
                    (r.width + std::abs(end->extent.x)) * (r.height + std::abs(end->extent.y));
            }
            blurred.reset();
        }
    }
    return fragments / (stage.width * stage.height);
}

// Of the stage's area.
double fragmentsOf(const engine::gles::DrawnCall& call) {
    const Rect stage = engine::kStage;
    double fragments = 0;
    for (const auto& triangle : call.triangles) {
        fragments += areaOf(clipped({triangle.begin(), triangle.end()},
                                    call.kept.intersected({0, 0, stage.width, stage.height})));
    }
    return fragments / (stage.width * stage.height);
}

using engine::gles::Shading;

struct Costs {
    double paint = 0, whole = 0, bare = 0;
};

double middle(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

class Fill {
public:
    Fill(bool calls, std::string shots) : showCalls_(calls), shots_(std::move(shots)) {}

    bool run() {
        player_.host().renderer().gles();  // makes the context that the target needs
        target_ =
            std::make_unique<engine::gles::Surface>(engine::kStage.width, engine::kStage.height);
        std::printf("%-20s %9s %9s %9s %6s %8s %9s %7s %10s\n", "module", "paint ms", "whole ms",
                    "bare ms", "ratio", "shaders", "overdraw", "shaded", "draw calls");
        for (const shell::MovieEntry& entry : shell::gamelist) {
            if (!entry.pack.empty()) measure(std::string(entry.name));
        }
        return within_;
    }

private:
    // Milliseconds of the driver's work per list, in rounds of all the lists drawn one way after
    // another, so that each round's ways meet the same machine. The first round builds the
    // driver's programs and is not timed.
    std::vector<Costs> costs(const std::vector<DrawList>& lists) {
        auto& gles = player_.host().renderer().gles();
        std::vector<Costs> rounds(kRounds + 1);
        for (Costs& round : rounds) {
            for (const auto& [shading, cost] :
                 {std::pair{Shading::real, &round.paint}, std::pair{Shading::whole, &round.whole},
                  std::pair{Shading::bare, &round.bare}}) {
                gles.setShading(shading);
                const double start = milliseconds();
                for (const DrawList& list : lists) gles.draw(list, engine::kStage, *target_);
                glFinish();
                *cost = (milliseconds() - start) / lists.size();
            }
        }
        gles.setShading(Shading::real);
        rounds.erase(rounds.begin());
        return rounds;
    }

    void measure(const std::string& name) {
        player_.open(name);
        player_.wait(kSettle);
        std::vector<DrawList> lists(kScreens);
        double covered = 0, shaded = 0;
        int drawCalls = 0;
        for (DrawList& list : lists) {
            player_.wait(kBetween);
            player_.stage().draw(list);
            covered += overdraw(list);
            for (const auto& call : drawnCalls(list)) shaded += fragmentsOf(call);
            drawCalls = std::max(drawCalls, player_.host().renderer().gles().drawCalls());
        }
        if (showCalls_) show(lists.front());
        if (!shots_.empty()) shoot(name, lists);
        // The fastest round counts for the times; a ratio is the middle one of the rounds'.
        std::vector<Costs> rounds = costs(lists);
        double paint = 1e9, whole = 1e9, bare = 1e9;
        std::vector<double> ratios, shaderRatios;
        for (const Costs& round : rounds) {
            paint = std::min(paint, round.paint);
            whole = std::min(whole, round.whole);
            bare = std::min(bare, round.bare);
            ratios.push_back(round.paint / round.bare);
            shaderRatios.push_back(round.whole / round.bare);
        }
        const double ratio = middle(ratios);
        // The shaders alone, over as much as the bare pass shades: not budgeted, but it shows
        // where a ratio comes from.
        const double shaders = middle(shaderRatios);
        std::printf("%-20s %9.2f %9.2f %9.2f %6.2f %8.2f %9.2f %7.2f %10d\n", name.c_str(), paint,
                    whole, bare, ratio, shaders, covered / kScreens, shaded / kScreens, drawCalls);
        within_ = within_ && ratio <= kFillBudget && drawCalls <= kDrawCallBudget;
    }

    std::vector<engine::gles::DrawnCall> drawnCalls(const DrawList& list) {
        auto& gles = player_.host().renderer().gles();
        std::vector<engine::gles::DrawnCall> calls;
        gles.keepCalls(&calls);
        gles.draw(list, engine::kStage, *target_);
        gles.keepCalls(nullptr);
        return calls;
    }

    void show(const DrawList& list) {
        for (const engine::gles::DrawnCall& call : drawnCalls(list)) {
            std::printf("    %-28s %5zu triangles %7.3f of the stage\n", call.program.c_str(),
                        call.triangles.size(), fragmentsOf(call));
        }
    }

    // The lists as each way of shading draws them, so that what is timed can be seen.
    void shoot(const std::string& name, const std::vector<DrawList>& lists) {
        auto& gles = player_.host().renderer().gles();
        for (size_t i = 0; i < lists.size(); ++i) {
            for (const auto& [shading, way] :
                 {std::pair{Shading::real, "paint"}, std::pair{Shading::whole, "whole"},
                  std::pair{Shading::bare, "bare"}}) {
                gles.setShading(shading);
                gles.draw(lists[i], engine::kStage, *target_);
                const engine::Bytes png = engine::encodePng(target_->read());
                const std::string file =
                    shots_ + "/" + name + "-" + std::to_string(i + 1) + "-" + way + ".png";
                std::ofstream out(file, std::ios::binary);
                out.write(reinterpret_cast<const char*>(png.data()), png.size());
                out.close();
                if (!out) throw std::runtime_error("cannot write " + file);
            }
        }
        gles.setShading(Shading::real);
    }

    play::Player player_{play::wholeGame, {.gpu = true}};
    std::unique_ptr<engine::gles::Surface> target_;
    bool within_ = true;
    bool showCalls_;
    std::string shots_;  // the folder that the pictures go to, if any
};

}  // namespace

bool measureFill(bool calls, const std::string& shots) {
    return Fill(calls, shots).run();
}

}  // namespace bench
