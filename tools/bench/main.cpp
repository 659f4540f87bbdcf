// Plays every module at random and prints what it costs. Status 1 if a budget is exceeded.
// `vinka-bench fill` measures the drawing alone; `fill calls` lists the draw calls too, and
// `fill shots DIR` writes the pictures that it times there.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/bench/fill.h"
#include "tools/bench/site.h"
#include "tools/play/random_play.h"
#include "tools/play/whole_game.h"

namespace {

using bench::kDrawCallBudget;

constexpr char kUsage[] = "usage: vinka-bench [fill [calls | shots DIR]]\n";

constexpr double kStepBudget = 0.3;    // milliseconds, at the 99th percentile
constexpr double kTextureBudget = 80;  // megabytes
constexpr double kReadyBudget = 300;   // milliseconds
constexpr double kSplashBudget = 500;
constexpr double kGrowthBudget = 0.05;  // megabytes
constexpr int kRounds = 50;
constexpr int kSplashFrames = 140;  // seven seconds

// This thread's own time, so that a busy machine does not count against the game.
double milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile99(std::vector<double> values) {
    const auto place = values.begin() + values.size() * 99 / 100;
    std::nth_element(values.begin(), place, values.end());
    return *place;
}

struct Costs {
    std::vector<double> logic;  // a step and its draw list
    std::vector<double> drawn;  // the same, with the batches handed to the driver
    int drawCalls = 0;
    double textures = 0;
};

class Bench {
public:
    bool run() {
        draw();
        const double splash = milliseconds();
        // No module can be opened before the splash has played.
        player_.wait(kSplashFrames);

        std::printf("%-20s %9s %9s %11s %10s %12s\n", "module", "ready ms", "logic ms",
                    "batched ms", "draw calls", "textures MB");
        for (const shell::MovieEntry& entry : shell::gamelist) {
            if (!entry.pack.empty()) measure(entry);
        }
        std::printf("\nsplash drawn after %.0f ms\n", splash);
        expect(splash <= kSplashBudget);
        return within_;
    }

private:
    void expect(bool met) { within_ = within_ && met; }

    // Onto a few pixels: filling them is the GPU's work, and there may be none here.
    void draw() {
        player_.stage().draw(list_);
        player_.host().renderer().present(list_, engine::kStage, 6, 10);
    }

    void step(engine::Stage& stage) {
        auto& renderer = player_.host().renderer().gles();
        const double start = milliseconds();
        stage.step();
        stage.draw(list_);
        costs_.logic.push_back(milliseconds() - start);
        renderer.present(list_, engine::kStage, 6, 10);
        costs_.drawn.push_back(milliseconds() - start);
        costs_.drawCalls = std::max(costs_.drawCalls, renderer.drawCalls());
        costs_.textures =
            std::max(costs_.textures, static_cast<double>(renderer.textureBytes()) / 1e6);
    }

    void measure(const shell::MovieEntry& entry) {
        const std::string name(entry.name);
        const double request = milliseconds();
        player_.subject().open(name);
        player_.host().pump();
        draw();
        const double ready = milliseconds() - request;

        costs_ = {};
        if (!play::shellOf(player_).loadedObject()) return expect(false);
        // Straight on: a way out would time other modules' steps too.
        if (entry.state == shell::GameState::game)
            play::finish(player_, play::kLevelUpButton, play::WaysOut::none);
        player_.wait(1500);
        const double drawn = percentile99(costs_.drawn);
        std::printf("%-20s %9.0f %9.3f %11.3f %10d %12.0f\n", name.c_str(), ready,
                    percentile99(costs_.logic), drawn, costs_.drawCalls, costs_.textures);
        expect(ready <= kReadyBudget && drawn <= kStepBudget &&
               costs_.drawCalls <= kDrawCallBudget && costs_.textures <= kTextureBudget);
    }

    play::Player player_{play::wholeGame,
                         {.gpu = true, .stepper = [this](auto& stage) { step(stage); }}};
    engine::DrawList list_;
    Costs costs_;
    bool within_ = true;
};

// In megabytes, from the fifth round of all modules to the last.
double memoryGrowth() {
    play::Player player(play::wholeGame);
    player.host().onTrace = nullptr;
    double settled = 0, used = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (const shell::MovieEntry& entry : shell::gamelist) {
            if (entry.pack.empty()) continue;
            player.subject().open(std::string(entry.name));
            player.wait(100);
        }
        player.host().events.clear();
        const struct mallinfo2 heap = mallinfo2();
        used = static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
        if (round == 5) settled = used;
    }
    return used - settled;
}

}  // namespace

int main(int argc, char** argv) {
    // The driver's work is timed on this thread's clock: it must not hand any to threads of its
    // own.
    setenv("LP_NUM_THREADS", "0", 1);
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (!words.empty()) {
        const bool calls = words.size() == 2 && words[1] == "calls";
        const bool shots = words.size() == 3 && words[1] == "shots";
        if (words[0] != "fill" || (words.size() > 1 && !calls && !shots)) {
            std::fputs(kUsage, stderr);
            return 1;
        }
        try {
            return bench::measureFill(calls, shots ? std::string(words[2]) : "") ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vinka-bench: %s\n", error.what());
            return 1;
        }
    }
    const bool fast = Bench().run();
    std::puts("");
    const bool filled = bench::measureFill();
    const double growth = memoryGrowth();
    std::printf("memory grew by %.3f MB over %d rounds of all modules\n", growth, kRounds);
    std::puts("");
    // The web build writes its site beside this program.
    bench::measureSite(std::filesystem::path(argv[0]).parent_path() / "web");
    const bool within = fast && filled && growth <= kGrowthBudget;
    std::puts(within ? "within all budgets" : "OVER BUDGET");
    return within ? 0 : 1;
}
