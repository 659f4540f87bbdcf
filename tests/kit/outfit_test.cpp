#include "kit/outfit.h"

#include <gmock/gmock.h>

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
