#pragma once

#include <array>
#include <set>

#include "kit/family.h"
#include "kit/screen.h"

namespace kit {

struct Category;

enum class Slot { dress, top, bottom, socks, shoes, hair, cap, spec, lhs, rhs, ground, tool };

// What a strip button offers: "top3" is the third top, and "top3_1" the same in its first other
// colour.
struct Item {
    Slot slot;
    int number;
    float hue = 0;

    // Only of that category, and within its count.
    static std::optional<Item> in(const Category& category, std::string_view button);
    std::string label() const;  // "fr_top3"
    bool isVariant() const { return hue != 0; }
};

// One stop of a dress-up's arrows.
struct Category {
    Slot slot;
    std::string_view strip;  // the clip with its buttons
    int items = 6;           // how many its strip offers, and a random outfit draws from
};

// The buttons of a category's strip, "top1" to "top6", each also in its other colours.
Family itemsOf(const Category& category);
// What a pack must hold for the strip's buttons to be taken apart: no button in it that looks like
// an item of any category and is not one of its own.
engine::Need stripNames(const Category& category);

// What Vinka wears: a frame label and a hue for each slot that the profession has.
class Outfit {
public:
    struct Worn {
        std::string label;  // empty for a slot that this outfit leaves alone
        float hue = 0;
    };

    // Without a slot of their own, dresses are worn in the top's.
    Outfit(std::initializer_list<std::pair<Slot, std::string_view>> labels = {});

    Worn& operator[](Slot slot) { return worn_[static_cast<size_t>(slot)]; }
    const Worn& operator[](Slot slot) const { return worn_[static_cast<size_t>(slot)]; }
    bool wearsDress() const;

    // A dress takes top and bottom off. Either of those takes the dress off, and the default of the
    // other comes back.
    void wear(const Item& item);
    // A plain item of every category: as often a dress as a top with a bottom.
    void wearRandom(engine::Random& random, const std::vector<Category>& categories);
    void clearHues();

    // Shows this outfit in every slot that the figure has.
    void dress(Node& figure) const;

private:
    bool hasDressSlot() const { return !(*this)[Slot::dress].label.empty(); }
    void takeDressOff();

    std::array<Worn, static_cast<size_t>(Slot::tool) + 1> worn_;
};

// The labels of the items that these categories offer in that slot: "fr_lhs1" on.
std::vector<std::string> itemLabels(const std::vector<Category>& categories, Slot slot);

// The clips of a slot's pieces, each with those labels: for an outfit that a screen puts together.
// `lacking` are pieces that the profession's figure never shows.
std::vector<engine::Need> pieceNames(Slot slot, const std::set<std::string>& labels,
                                     const std::vector<std::string_view>& lacking = {});
// What dressing asks of the wardrobe from these categories and this start: each slot's pieces, with
// the labels of the start, of the items, and of the changes between a dress and a top with a
// bottom.
std::vector<engine::Need> wardrobeNames(const std::vector<Category>& categories,
                                        const Outfit& start,
                                        const std::vector<std::string_view>& lacking = {});

}  // namespace kit
