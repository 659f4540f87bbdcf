#include "kit/outfit.h"

#include <gmock/gmock.h>

#include <map>

#include "kit/no_repeat_bag.h"

namespace kit {
namespace {

const Outfit kDressOnTop{{Slot::top, "default"}, {Slot::bottom, "default"}};
const Outfit kDressApart{{Slot::dress, "blank"}, {Slot::top, "default"}, {Slot::bottom, "default"}};

std::string clothes(const Outfit& outfit) {
    std::string text;
    for (const Slot slot : {Slot::dress, Slot::top, Slot::bottom}) {
        const auto& [label, hue] = outfit[slot];
        text += label + (hue == 0 ? "" : ":" + std::to_string(static_cast<int>(hue))) + "|";
    }
    return text;
}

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
    for (auto [outfit, taps, worn] : cases) {
        for (const auto tap : taps) outfit.wear(Item::named(tap).value());
        EXPECT_EQ(clothes(outfit), worn);
    }
    for (const auto name : {"btnN", "btn1", "top", "top1_4", "hairMC2"})
        EXPECT_FALSE(Item::named(name)) << name;
}

TEST(Family, TakesApartOnlyTheNamesThatItsCodeServes) {
    constexpr std::string_view hues[] = {"", "_1"};
    const Family cells{"thief", 6}, items{"dress", 4, hues};
    const struct {
        const Family& family;
        std::string_view name;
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
    for (const auto name : {"dress5", "cap1", "top1", "dress4_4"})
        EXPECT_FALSE(Item::in(dresses, name)) << name;
}

TEST(Outfit, ARandomOneIsPlainAndEitherADressOrSeparates) {
    engine::Random random(1);
    int dresses = 0;
    for (int draw = 0; draw < 200; ++draw) {
        Outfit outfit = kDressApart;
        outfit.wear(*Item::named(draw % 2 ? "dress1_1" : "top1_1"));
        outfit.wearRandom(random, {{Slot::dress, "", 4}, {Slot::top}, {Slot::bottom}});
        EXPECT_THAT(clothes(outfit),
                    testing::MatchesRegex(
                        R"(fr_dress[1-4]\|blank\|blank\||blank\|fr_top[1-6]\|fr_bottom[1-6]\|)"));
        dresses += outfit.wearsDress();
    }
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
    std::vector<std::string> buttons;
    for (const Category& category : categories) {
        for (const std::string& label : itemLabels(categories, category.slot))
            buttons.push_back(label.substr(3) + "_2");
    }
    for (const Outfit& start : {kDressOnTop, kDressApart}) {
        std::map<std::string, std::vector<engine::Frame>> named;
        for (const engine::Need& row : wardrobeNames(categories, start, {"CapBackSlot"})) {
            EXPECT_NE(row.clip, "CapBackSlot");
            named[row.clip] = row.frames;
        }
        for (const std::string& first : buttons) {
            for (const std::string& then : buttons) {
                Outfit outfit = start;
                outfit.wear(*Item::named(first));
                outfit.wear(*Item::named(then));
                for (const auto& [slot, piece] : pieces) {
                    const std::string& label = outfit[slot].label;
                    if (label.empty()) continue;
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
        EXPECT_THAT((std::vector{bag.draw(random), bag.draw(random), bag.draw(random)}),
                    testing::UnorderedElementsAre(1, 2, 3));
    }
}

}  // namespace
}  // namespace kit
