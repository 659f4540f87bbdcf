#include "professions/artist/canvas_panel.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

constexpr int kMovesOfASwipe = 5;
constexpr char kStrip[] = "ScrollMC3_Artist";
// What slides with the strip, and the button that closes it.
constexpr char kBacking[] = "subContainer";
constexpr char kClose[] = "btnClose";

kit::Tween& slide(kit::Node& node, const engine::Goal& goal) {
    return node.tween(goal, 0.5f, kit::Ease::cubicOut);
}

bool isCanvas(const kit::Node* node) {
    return node && CanvasPanel::kCanvasNames.of(node->name);
}

// A swipe that ends on any canvas, the easel's own among them, keeps its moves: the tap after it
// chooses nothing.
bool endsOnACanvas(const kit::Node* node) {
    return node && node->name.find(CanvasPanel::kCanvasNames.word) != std::string::npos;
}

}  // namespace

CanvasPanel::CanvasPanel(kit::Screen& screen, bool panned, std::function<bool()> enabled)
    : screen_(screen), panned_(panned), enabled_(std::move(enabled)) {}

std::vector<kit::Need> CanvasPanel::names(const std::string& symbol) {
    std::vector<kit::Need> rows =
        kit::childrenOf(symbol, {{kBacking, {}, 1, true}, {kClose, {}, 1, true}});
    rows.push_back({kStrip});
    rows.push_back(kCanvasNames.only(kStrip));
    return rows;
}

void CanvasPanel::build() {
    // Just above its backing, and so under whatever is carried.
    container_ = screen_.add(engine::make<kit::Node>(screen_.stage(), "mc"),
                             screen_.child(kBacking).index() + 1);
    container_->y = 850;
    // It scrolls inside what slides, so that a press cannot stop the panel half way.
    auto& strip = container_->add<kit::Clip>(screen_.assets(), kStrip);
    strip.name = "tf";
    strip.x = panned_ ? -241.5f : 0;
    scroller_.scroll(strip, enabled_);
    strip.onPress([this](const kit::PointerEvent& event) {
        if (enabled_()) countMoves(event.target);
    });
}

void CanvasPanel::open() {
    if (!container_) build();
    kit::Node& button = screen_.child(kClose);
    slide(button, {.x = 26.75f});
    slide(screen_.child(kBacking), {.y = 681.6f}).then([&button] { button.takesInput = true; });
    slide(*container_, {.y = 700});
    screen_.playSound(SOUND_PANNELAPPEAR);
}

void CanvasPanel::close(kit::Action closed) {
    kit::Node& button = screen_.child(kClose);
    button.takesInput = false;
    slide(button, {.x = -32.95f});
    slide(screen_.child(kBacking), {.y = 812}).then(std::move(closed));
    slide(*container_, {.y = 900});
    screen_.playSound(SOUND_CLICK);
}

void CanvasPanel::countMoves(const kit::Node& pressed) {
    engine::Pointer& pointer = screen_.stage().pointer();
    const auto released = [this, &pointer, &pressed] {
        const kit::Node* under = pointer.target();
        if (!endsOnACanvas(under) || (under == &pressed && touchCnt_ < kMovesOfASwipe))
            touchCnt_ = 0;
    };
    pointer.follow(
        *container_, [this](kit::Point) { ++touchCnt_; }, released);
}

bool CanvasPanel::picks(const kit::PointerEvent& click) {
    return click.within("mc") && isCanvas(&click.target) && std::exchange(touchCnt_, 0) < 1;
}

}  // namespace artist
