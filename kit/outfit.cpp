#include "kit/outfit.h"

namespace kit {
namespace {

struct SlotNames {
    Slot slot;
    std::string_view word;
    std::array<std::string_view, 2> children;
};

// In the order of the enum.
constexpr SlotNames kSlots[] = {
    {Slot::dress, "dress", {"dressMC", "dressArmMC"}},
    {Slot::top, "top", {"topMC", "armMC"}},
    {Slot::bottom, "bottom", {"bottomMC", "legMC"}},
    {Slot::socks, "socks", {"socksMC"}},
    {Slot::shoes, "shoes", {"shoesMC"}},
    {Slot::hair, "hair", {"hairMC", "hairMC2"}},
    {Slot::cap, "cap", {"capMC"}},
    {Slot::spec, "spec", {"specMC"}},
    {Slot::lhs, "lhs", {"lhsMC"}},
    {Slot::rhs, "rhs", {"rhsMC"}},
    {Slot::ground, "ground", {"groundMC"}},
    {Slot::tool, "tool", {"toolMC"}},
};

constexpr std::pair<std::string_view, float> kVariants[] = {
    {"", 0}, {"_1", 180}, {"_2", 70}, {"_3", -116}};

}  // namespace

std::optional<Item> Item::named(std::string_view button) {
    const size_t digit = button.find_first_of("123456789");
    if (digit == button.npos) return std::nullopt;
    for (const SlotNames& names : kSlots) {
        for (const auto& [suffix, hue] : kVariants) {
            if (button.substr(0, digit) == names.word && button.substr(digit + 1) == suffix) {
                return Item{names.slot, button[digit] - '0', hue};
            }
        }
    }
    return std::nullopt;
}

std::string Item::label() const {
    return "fr_" + std::string(kSlots[static_cast<size_t>(slot)].word) + std::to_string(number);
}

Outfit::Outfit(std::initializer_list<std::pair<Slot, std::string_view>> labels) {
    for (const auto& [slot, label] : labels) (*this)[slot].label = label;
}

bool Outfit::wearsDress() const {
    return (*this)[hasDressSlot() ? Slot::dress : Slot::top].label.starts_with("fr_dress");
}

void Outfit::takeDressOff() {
    if (!wearsDress()) return;
    if (hasDressSlot()) (*this)[Slot::dress] = {"blank"};
    (*this)[Slot::top] = (*this)[Slot::bottom] = {"default"};
}

void Outfit::wear(const Item& item) {
    Slot slot = item.slot;
    if (slot == Slot::dress) {
        (*this)[Slot::top] = (*this)[Slot::bottom] = {"blank"};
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
        if (inDress ? separate : category.slot == Slot::dress) continue;
        wear({category.slot, random.range(1, category.items)});
    }
    clearHues();
}

void Outfit::clearHues() {
    for (Worn& worn : worn_) worn.hue = 0;
}

void Outfit::dress(Node& figure) const {
    figure.visit([this](Node& node) {
        Clip* part = node.name.empty() ? nullptr : node.asClip();
        if (!part) return;
        for (const SlotNames& names : kSlots) {
            const Worn& worn = (*this)[names.slot];
            if (worn.label.empty() ||
                (node.name != names.children[0] && node.name != names.children[1]))
                continue;
            part->gotoAndStop(worn.label);
            if (Node* drawing = part->find("objMC")) drawing->setHue(worn.hue);
        }
    });
}

}  // namespace kit
