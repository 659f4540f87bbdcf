/*
 * Bakes a tiny module of two pictures and three clips in a temporary folder and checks the cells
 * that the sheet tool shoots from it. shoot reads the command words, bakes what their patterns
 * match and returns the captions, leaving the cells in the fixture for closer checks.
 */
#include <gmock/gmock.h>

#include "hosts/headless/headless_host.h"
#include "tools/sheet/page.h"

namespace sheet {
namespace {

using testing::ElementsAre;

class Sheet : public testing::Test {
protected:
    Sheet() {
        write("art.svg", R"(<svg><rect id="top" width="8" height="8" fill="red"/>
                                 <rect id="top.sleeve" width="2" height="2"/></svg>)");
        write("clips.yaml", R"(
wardrobe: {top: {blank: ~, red: top}}
Top: {slot: top}
Sleeve: {slot: top, piece: sleeve}
Girl:
  frames: 5
  stop: [1, 2]
  labels: {end: 5}
  layers: [{name: topMC, show: Top, x: {1: 0, 5: 90}}, {name: armMC, show: Sleeve}])");
    }

    void write(const std::string& name, const std::string& text) {
        baker::writeFile(root_.path() / "m" / name, {text.begin(), text.end()});
    }

    // Returns the captions.
    std::vector<std::string> shoot(std::vector<std::string> words) {
        // The module comes first and the output last, so tests pass only the words between.
        words.insert(words.begin(), "m");
        words.push_back("out.png");
        options_ = readOptions(words);
        excerpt_ =
            baker::bakeExcerpt({root_.path(), root_.path() / "cache"}, "m", options_.patterns);
        cells_ = shootCells(excerpt_, options_, host_);
        std::vector<std::string> captions;
        for (const Cell& cell : cells_) captions.push_back(cell.caption);
        return captions;
    }

    hosts::TemporaryFolder root_;
    Options options_;
    baker::Excerpt excerpt_;
    hosts::HeadlessHost host_;
    std::vector<Cell> cells_;
};

TEST_F(Sheet, FilmsAClipThroughItsStopsInOneViewWearingEveryPiece) {
    EXPECT_THAT(shoot({"Girl", "--every", "2", "--wear", "topMC=red"}),
                ElementsAre("Girl  1", "3", "5 end"));
    // The 8 by 8 picture travels from x 0 to 90 and so covers 98 by 8; a margin of 1 on each side
    // makes it 100 by 10.
    EXPECT_EQ(cells_[0].view, (engine::Rect{-1, -1, 100, 10}));
    // Dressing topMC in red also gives armMC its sleeve, as both show the slot top.
    EXPECT_EQ(cells_[0].drawing.size(), 2u);
    EXPECT_THROW(shoot({"Girl", "--wear", "hatMC=red"}), baker::Error);
}

TEST_F(Sheet, MakesContactSheetsOfNamesAndOfLabels) {
    EXPECT_THAT(shoot({"top*"}), ElementsAre("top", "top.sleeve"));
    EXPECT_THAT(shoot({"Girl", "--each", "topMC"}), ElementsAre("blank  3", "red  3"));
    EXPECT_THROW(shoot({"nothing*"}), baker::Error);
}

}  // namespace
}  // namespace sheet
