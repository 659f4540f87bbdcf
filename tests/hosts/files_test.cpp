#include <gtest/gtest.h>

#include "hosts/headless/headless_host.h"

namespace hosts {
namespace {

using engine::Bytes;

TEST(Files, AFailedWriteKeepsTheEarlierFile) {
    const TemporaryFolder folder;
    HeadlessHost host({.data = folder.path() / "not/yet/there"});
    EXPECT_FALSE(host.readFile("store"));
    ASSERT_TRUE(host.writeFile("store", {1, 2}));

    std::filesystem::create_symlink("/dev/full", host.dataFolder() / "store.new");
    EXPECT_FALSE(host.writeFile("store", {3}));
    EXPECT_EQ(host.readFile("store"), (Bytes{1, 2}));

    EXPECT_TRUE(host.writeFile("store", {4}));
    EXPECT_EQ(host.readFile("store"), Bytes{4});
}

TEST(Files, FetchesArriveOnlyAtAPumpEvenWhenOneAsksForAnother) {
    const TemporaryFolder packs;
    replaceWhole(packs.path() / "a.pack", {7});
    HeadlessHost host({.packs = packs.path()});
    std::vector<std::optional<Bytes>> got;
    host.fetch("a.pack", [&](auto bytes) {
        got.push_back(bytes);
        host.fetch("missing.pack", [&](auto none) { got.push_back(none); });
    });

    EXPECT_TRUE(got.empty());
    host.pump();
    EXPECT_EQ(got.size(), 1u);
    host.pump();
    EXPECT_EQ(got, (decltype(got){Bytes{7}, std::nullopt}));
}

}  // namespace
}  // namespace hosts
