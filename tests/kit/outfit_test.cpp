/*
 * Checks dressing by tapping named buttons and comparing the label and hue that each slot ends up
 * with. A name such as top1_1 becomes an Item, Outfit::wear puts it on, and clothes() flattens the
 * dress, top and bottom slots into one string. Other tests cover Family, which splits and lists
 * such names, and wardrobeNames, whose rows must hold whatever the outfits show. The last test
 * stands apart and covers NoRepeatBag.
 */
#include "kit/outfit.h"

#include <gmock/gmock.h>

#include <map>

#include "kit/no_repeat_bag.h"

namespace kit {
namespace {

// Without a dress slot, a dress is worn in the top's slot and the bottom goes blank; with one, it
// has its own slot and both separates go blank.
const Outfit kDressOnTop{{Slot::top, "default"}, {Slot::bottom, "default"}};
const Outfit kDressApart{{Slot::dress, "blank"}, {Slot::top, "default"}, {Slot::bottom, "default"}};

// What a tap on that button of a strip of six dresses, tops or bottoms wears.
Item tapped(std::string_view button) {
    for (const Slot slot : {Slot::dress, Slot::top, Slot::bottom}) {
        if (const auto item = Item::in({slot}, button)) return *item;
    }
    throw std::logic_error("no item " + std::string(button));
}

// Each slot is closed by a bar, so an outfit without a dress slot begins with one: kDressOnTop
// reads |default|default|. A hue of zero is left out.
std::string clothes(const Outfit& outfit) {
    std::string text;
    for (const Slot slot : {Slot::dress, Slot::top, Slot::bottom}) {
        const auto& [label, hue] = outfit[slot];
        text += label + (hue == 0 ? "" : ":" + std::to_string(static_cast<int>(hue))) + "|";
    }
    return text;
}

// A garment that ends a dress brings back the default, not what was worn earlier: after top1,
// dress3_2 and bottom2 the top is default again.
TEST(Outfit, DressTopAndBottomDisplaceEachOther) {
    const struct {
        Outfit outfit;
        std::vector<std::string_view> taps;
        std::string_view worn;
    } cases[] = {
        {kDressOnTop, {"top1_1", "bottom2_3"}, "|fr_top1:180|fr_bottom2:-116|"},
        {kDressOnTop, {"top1_1", "top1"}, "|fr_top1|default|"},
        {kDressOnTop, {"bottom2_1", "dress3_2"}, "|fr_dress3:70|blank|"},
        {kDressOnTop, {"top1", "dress3_2", "bottom2"}, "|default|fr_bottom2|"},
        {kDressApart, {"top1_1", "dress3_2"}, "fr_dress3:70|blank|blank|"},
        {kDressApart, {"bottom2", "dress3_2", "top4"}, "blank|fr_top4|default|"},
    };
    // Copies each case, so that wear() can change the outfit while the table stays const.
    for (auto [outfit, taps, worn] : cases) {
        for (const auto tap : taps) outfit.wear(tapped(tap));
        EXPECT_EQ(clothes(outfit), worn);
    }
}

TEST(Family, TakesApartOnlyTheNamesThatItsCodeServes) {
    constexpr std::string_view hues[] = {"", "_1"};
    const Family cells{"thief", 6}, items{"dress", 4, hues};
    const struct {
        const Family& family;
        std::string_view name;
        // The number counts from 1 and the suffix is an index from 0, so dress4_1 gives {4, 1}. An
        // empty optional means that the name is refused.
        std::optional<std::pair<int, size_t>> member;
    } cases[] = {
        {cells, "thief1", {{1, 0}}},
        {cells, "thief6", {{6, 0}}},
        {items, "dress4_1", {{4, 1}}},
        // Past the table, before it, or no number at all.
        {cells, "thief7", {}},
        {cells, "thief0", {}},
        {cells, "thief01", {}},
        {cells, "thief-1", {}},
        {cells, "thief+1", {}},
        {cells, "thief99999999999999999999", {}},
        {cells, "thiefMC", {}},
        {cells, "thief", {}},
        {cells, "thie", {}},
        // A suffix that is not the family's.
        {cells, "thief1 ", {}},
        {items, "dress4_2", {}},
        {items, "dress1_", {}},
    };
    for (const auto& c : cases) {
        const auto member = c.family.of(c.name);
        EXPECT_EQ(member ? std::optional(std::pair(member->number, member->suffix)) : std::nullopt,
                  c.member)
            << c.name;
    }
    EXPECT_THAT(items.names(), ::testing::ElementsAre("dress1", "dress1_1", "dress2", "dress2_1",
                                                      "dress3", "dress3_1", "dress4", "dress4_1"));
    // A strip's button is only of its own category, and within its count.
    const Category dresses{Slot::dress, "Dress_Police", 4};
    EXPECT_EQ(Item::in(dresses, "dress4_3")->number, 4);
    // dress4_4 fails on its suffix alone, as dress4_3 is accepted above.
    for (const auto name : {"dress5", "cap1", "top1", "dress4_4", "btnN", "dress", "dressMC"})
        EXPECT_FALSE(Item::in(dresses, name)) << name;
}

TEST(Outfit, ARandomOneIsPlainAndEitherADressOrSeparates) {
    engine::Random random(1);
    int dresses = 0;
    for (int draw = 0; draw < 200; ++draw) {
        Outfit outfit = kDressApart;
        // Starts from a hued dress or top in turn. A hue that outlived the draw would print as in
        // fr_top1:180 and fail the pattern, which has to match the whole string.
        outfit.wear(tapped(draw % 2 ? "dress1_1" : "top1_1"));
        outfit.wearRandom(random, {{Slot::dress, "", 4}, {Slot::top}, {Slot::bottom}});
        EXPECT_THAT(clothes(outfit),
                    testing::MatchesRegex(
                        R"(fr_dress[1-4]\|blank\|blank\||blank\|fr_top[1-6]\|fr_bottom[1-6]\|)"));
        dresses += outfit.wearsDress();
    }
    // At even odds 100 of the 200 draws are dresses, with a standard deviation of about 7, so 25
    // allows for chance but not for a strong bias.
    EXPECT_NEAR(dresses, 100, 25);
}

// What loading checks of the wardrobe must hold every label that dressing can show, or a pack that
// lacks one fails mid-play.
TEST(Outfit, ItsWardrobesNamesHoldAllThatDressingShows) {
    const std::vector<Category> categories = {
        {Slot::dress, "", 4}, {Slot::top}, {Slot::bottom}, {Slot::cap, "", 3}};
    const std::pair<Slot, const char*> pieces[] = {{Slot::dress, "DressSlot"},
                                                   {Slot::top, "TopSlot"},
                                                   {Slot::bottom, "BottomSlot"},
                                                   {Slot::cap, "CapSlot"}};
    std::vector<std::pair<std::string, Item>> buttons;
    for (const Category& category : categories) {
        for (const std::string& label : itemLabels(categories, category.slot)) {
            // Cuts off fr_, so that fr_cap1 becomes the button cap1_2. Any hue would do, since
            // only labels are compared below.
            const std::string button = label.substr(3) + "_2";
            buttons.push_back({button, Item::in(category, button).value()});
        }
    }
    for (const Outfit& start : {kDressOnTop, kDressApart}) {
        std::map<std::string, std::vector<engine::Frame>> named;
        for (const engine::Need& row : wardrobeNames(categories, start, {"CapBackSlot"})) {
            EXPECT_NE(row.clip, "CapBackSlot");
            named[row.clip] = row.frames;
        }
        // Pairs run in both orders and include the same button twice, which also reaches labels
        // that no button has, such as the default that returns when a dress comes off.
        for (const auto& [first, firstItem] : buttons) {
            for (const auto& [then, thenItem] : buttons) {
                Outfit outfit = start;
                outfit.wear(firstItem);
                outfit.wear(thenItem);
                for (const auto& [slot, piece] : pieces) {
                    const std::string& label = outfit[slot].label;
                    if (label.empty()) continue;
                    // For a clip without a row, operator[] adds an empty list, so the lookup fails
                    // as an ordinary expectation.
                    EXPECT_THAT(named[piece], testing::Contains(engine::Frame(label)))
                        << piece << " " << label << " after " << first << ", " << then;
                }
            }
        }
    }
    EXPECT_THAT(itemLabels(categories, Slot::cap),
                testing::ElementsAre("fr_cap1", "fr_cap2", "fr_cap3"));
    EXPECT_THAT(itemLabels(categories, Slot::lhs), testing::IsEmpty());
}

TEST(NoRepeatBag, GivesEverythingOncePerPass) {
    engine::Random random(1);
    NoRepeatBag bag{1, 2, 3};
    for (int pass = 0; pass < 5; ++pass) {
        // Braces evaluate the three draws from left to right. The bag lives on between passes, so
        // later passes check that it refills after every third draw; the order within a pass is
        // free.
        EXPECT_THAT((std::vector{bag.draw(random), bag.draw(random), bag.draw(random)}),
                    testing::UnorderedElementsAre(1, 2, 3));
    }
}

}  // namespace
}  // namespace kit
