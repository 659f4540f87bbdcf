/*
 * Turns strip buttons into items, items into frame labels, and a whole outfit into the frames and
 * hues of a figure. One table, `kSlots`, ties each slot to its word in button names, to the
 * children that show it and to the clips of its pieces. `wear` keeps the rule between a dress and
 * a top with a bottom, and `wardrobeNames` lists the labels that this rule can bring up, so a
 * change to one calls for a look at the other.
 */
#include "kit/outfit.h"

#include <algorithm>
#include <forward_list>
#include <map>

namespace kit {
namespace {

// Slots with fewer children or pieces leave the rest of the arrays as empty strings, which readers
// of the table must skip.
struct SlotNames {
    Slot slot;
    std::string_view word;
    std::array<std::string_view, 2> children;
    std::array<std::string_view, 4> pieces;  // the clips that those children show
};

// In the order of the enum.
constexpr SlotNames kSlots[] = {
    {Slot::dress,
     "dress",
     {"dressMC", "dressArmMC"},
     {"DressSlot", "DressBackSlot", "DressSleeveSlot", "DressCuffSlot"}},
    {Slot::top, "top", {"topMC", "armMC"}, {"TopSlot", "TopBackSlot", "SleeveSlot", "CuffSlot"}},
    {Slot::bottom,
     "bottom",
     {"bottomMC", "legMC"},
     {"BottomSlot", "BibSlot", "LegSlot", "ShinSlot"}},
    {Slot::socks, "socks", {"socksMC"}, {"SocksSlot", "SockFootSlot"}},
    {Slot::shoes, "shoes", {"shoesMC"}, {"ShoesSlot", "ShaftSlot"}},
    {Slot::hair, "hair", {"hairMC", "hairMC2"}, {"HairSlot", "HairBackSlot", "HairTailSlot"}},
    {Slot::cap, "cap", {"capMC"}, {"CapSlot", "CapBackSlot"}},
    {Slot::spec, "spec", {"specMC"}, {"SpecSlot"}},
    {Slot::lhs, "lhs", {"lhsMC"}, {"LhsSlot", "LhsWornSlot"}},
    {Slot::rhs, "rhs", {"rhsMC"}, {"RhsSlot", "RhsWornSlot"}},
    {Slot::ground, "ground", {"groundMC"}, {"GroundSlot"}},
    {Slot::tool, "tool", {"toolMC"}, {"ToolSlot"}},
};

// Indexes by the enum's value, so a new slot needs its row at the same place in `kSlots`.
const SlotNames& namesOf(Slot slot) {
    return kSlots[static_cast<size_t>(slot)];
}

// A button's other colours, by its suffix.
constexpr std::string_view kVariants[] = {"", "_1", "_2", "_3"};
// Runs parallel to `kVariants`: the suffix "_2" has index 2 and so hue 70. The plain item must
// keep 0, since `isVariant` goes by that.
constexpr float kHues[] = {0, 180, 70, -116};

// For the top slot with 6 items, "top3_1" gives number 3 with hue 180, and "top7" gives nothing.
std::optional<Item> itemOf(Slot slot, int count, std::string_view button) {
    const auto member = Family{namesOf(slot).word, count, kVariants}.of(button);
    if (!member) return std::nullopt;
    return Item{slot, member->number, kHues[member->suffix]};
}

}  // namespace

std::optional<Item> Item::in(const Category& category, std::string_view button) {
    return itemOf(category.slot, category.items, button);
}

Family itemsOf(const Category& category) {
    return {namesOf(category.slot).word, category.items, kVariants};
}

engine::Need stripNames(const Category& category) {
    // A button of any category's word is taken apart as one of this strip's.
    static constexpr auto kWords = [] {
        std::array<std::string_view, std::size(kSlots)> words;
        for (size_t slot = 0; slot < words.size(); ++slot) words[slot] = kSlots[slot].word;
        return words;
    }();
    // Rows point at their family, so each strip's is kept for the rest of the run; there are a
    // few, one for each slot and count.
    static std::forward_list<Family> kept;
    Family family = itemsOf(category);
    family.words = kWords;
    // The suffixes and the words are the same for every family kept here, so the word and the
    // count are enough to tell them apart.
    auto same = [&](const Family& other) {
        return other.word == family.word && other.count == family.count;
    };
    auto found = std::find_if(kept.begin(), kept.end(), same);
    // Adding to a `forward_list` moves none of its elements, so pointers to the families kept
    // earlier stay valid.
    if (found == kept.end()) found = kept.insert_after(kept.before_begin(), family);
    return found->only(std::string(category.strip));
}

// The hue has no part in it: "top3" and "top3_1" share the frame "fr_top3" and differ only in the
// colour set by `Outfit::dress`.
std::string Item::label() const {
    return "fr_" + std::string(namesOf(slot).word) + std::to_string(number);
}

std::vector<engine::Need> pieceNames(Slot slot, const std::set<std::string>& labels,
                                     const std::vector<std::string_view>& lacking) {
    std::vector<engine::Need> rows;
    for (std::string_view piece : namesOf(slot).pieces) {
        if (piece.empty() || std::find(lacking.begin(), lacking.end(), piece) != lacking.end())
            continue;
        rows.push_back({std::string(piece), "", {labels.begin(), labels.end()}});
    }
    return rows;
}

std::vector<std::string> itemLabels(const std::vector<Category>& categories, Slot slot) {
    std::vector<std::string> labels;
    for (const Category& category : categories) {
        if (category.slot != slot) continue;
        for (int number = 1; number <= category.items; ++number)
            labels.push_back(Item{slot, number}.label());
    }
    return labels;
}

std::vector<engine::Need> wardrobeNames(const std::vector<Category>& categories,
                                        const Outfit& start,
                                        const std::vector<std::string_view>& lacking) {
    std::map<Slot, std::set<std::string>> labels;
    for (const SlotNames& names : kSlots) {
        if (!start[names.slot].label.empty()) labels[names.slot].insert(start[names.slot].label);
    }
    const bool dressSlot = !start[Slot::dress].label.empty();
    for (const Category& category : categories) {
        // Without a slot of its own, a dress is drawn by the top's pieces, so "fr_dress2" is asked
        // of those.
        const Slot worn = category.slot == Slot::dress && !dressSlot ? Slot::top : category.slot;
        for (int number = 1; number <= category.items; ++number)
            labels[worn].insert(Item{category.slot, number}.label());
    }
    // As `wear` changes between a dress and a top with a bottom.
    const auto has = [&](Slot slot) {
        return std::any_of(categories.begin(), categories.end(),
                           [slot](const Category& category) { return category.slot == slot; });
    };
    if (has(Slot::dress)) {
        // A dress blanks the bottom in either case. The top shows "blank" only if the dress has
        // its own slot; otherwise the dress's label takes its place.
        labels[Slot::bottom].insert("blank");
        if (dressSlot) labels[Slot::top].insert("blank");
        // The defaults come back only when a top or a bottom takes a dress off, so without such a
        // category they are not asked for here.
        if (has(Slot::top) || has(Slot::bottom)) {
            labels[Slot::top].insert("default");
            labels[Slot::bottom].insert("default");
            if (dressSlot) labels[Slot::dress].insert("blank");
        }
    }
    std::vector<engine::Need> rows;
    for (const auto& [slot, shown] : labels) {
        for (engine::Need& row : pieceNames(slot, shown, lacking)) rows.push_back(std::move(row));
    }
    return rows;
}

// If a slot is given twice, the later label stays.
Outfit::Outfit(std::initializer_list<std::pair<Slot, std::string_view>> labels) {
    for (const auto& [slot, label] : labels) (*this)[slot].label = label;
}

bool Outfit::wearsDress() const {
    return (*this)[hasDressSlot() ? Slot::dress : Slot::top].label.starts_with("fr_dress");
}

void Outfit::takeDressOff() {
    if (!wearsDress()) return;
    // It must be "blank" and not empty: `hasDressSlot` goes by a label being there, and with an
    // empty one the next dress would go into the top's slot.
    if (hasDressSlot()) (*this)[Slot::dress] = {"blank"};
    (*this)[Slot::top] = (*this)[Slot::bottom] = {"default"};
}

// Picking "top3" over a dress first puts the default on top and bottom, then "fr_top3" over the
// top's, so the default bottom remains. Without a dress on, the bottom stays as it was.
void Outfit::wear(const Item& item) {
    Slot slot = item.slot;
    if (slot == Slot::dress) {
        (*this)[Slot::top] = (*this)[Slot::bottom] = {"blank"};
        // The label then overwrites the "blank" just given to the top, while the bottom keeps its
        // own.
        if (!hasDressSlot()) slot = Slot::top;
    } else if (slot == Slot::top || slot == Slot::bottom) {
        takeDressOff();
    }
    (*this)[slot] = {item.label(), item.hue};
}

void Outfit::wearRandom(engine::Random& random, const std::vector<Category>& categories) {
    const bool inDress = random.range(1, 2) == 2;
    for (const Category& category : categories) {
        const bool separate = category.slot == Slot::top || category.slot == Slot::bottom;
        // In a dress, tops and bottoms are passed over; otherwise dresses are. Wearing both kinds
        // in turn would let the later one undo the earlier.
        if (inDress ? separate : category.slot == Slot::dress) continue;
        // Both ends of the range count, so a category needs at least one item.
        wear({category.slot, random.range(1, category.items)});
    }
    // The items just worn are plain already; this also takes the colour off slots that no category
    // reached.
    clearHues();
}

void Outfit::clearHues() {
    for (Worn& worn : worn_) worn.hue = 0;
}

void Outfit::dress(Node& figure) const {
    figure.visit([this](Node& node) {
        // Nameless nodes must be passed over, since a slot with one child has an empty second name
        // that they would match.
        Clip* part = node.name.empty() ? nullptr : node.asClip();
        if (!part) return;
        for (const SlotNames& names : kSlots) {
            const Worn& worn = (*this)[names.slot];
            if (worn.label.empty() ||
                (node.name != names.children[0] && node.name != names.children[1]))
                continue;
            // The frame comes first, so that `objMC` is looked up in the frame now shown. A hue of
            // 0 is set too, which takes off the colour of the item worn before.
            part->gotoAndStop(worn.label);
            if (Node* drawing = part->find("objMC")) drawing->setHue(worn.hue);
        }
    });
}

}  // namespace kit
