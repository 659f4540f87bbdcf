/*
 * Checks against real temporary folders that a host's write either replaces a file whole or leaves
 * it as it was, and that fetch callbacks run only inside a pump. The write faults last as long as
 * the objects that stand for them, so writes outside those blocks are expected to succeed.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "failing_folder.h"

#include "hosts/headless/headless_host.h"

namespace hosts {
namespace {

using engine::Bytes;

// Only what it writes is in the folder, after a failure too.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no specified order, and ElementsAre compares in order.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AFailedWriteKeepsTheEarlierFileAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    // So that where nothing can be written it is the folder's doing, not that of the way to it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    HeadlessHost host({.data = folder.path() / "not/yet/there"});
    EXPECT_FALSE(host.readFile("store"));
    ASSERT_TRUE(host.writeFile("store", {1, 2}));
    {
        const FullDisk full;
        EXPECT_FALSE(host.writeFile("store", {3}));
    }
    {
        const ReadOnlyFolder readOnly(host.dataFolder());
        EXPECT_FALSE(host.writeFile("store", {3}));
        // No earlier file has this name, so anything left of the attempt would show in the listing
        // below.
        EXPECT_FALSE(host.writeFile("other", {3}));
    }
    EXPECT_EQ(host.readFile("store"), (Bytes{1, 2}));
    EXPECT_THAT(namesIn(host.dataFolder()), testing::ElementsAre("store"));

    EXPECT_TRUE(host.writeFile("store", {4}));
    EXPECT_EQ(host.readFile("store"), Bytes{4});
    EXPECT_TRUE(host.writeFile("store", {}));
    // An empty file reads as a present value of no bytes, unlike the missing file at the start,
    // which reads as false.
    EXPECT_EQ(host.readFile("store"), Bytes{});
    EXPECT_THAT(namesIn(host.dataFolder()), testing::ElementsAre("store"));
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
    // The nested request was made during this pump, so its nullopt must wait for the next: one
    // result now, two after.
    EXPECT_EQ(got.size(), 1u);
    host.pump();
    EXPECT_EQ(got, (decltype(got){Bytes{7}, std::nullopt}));
}

}  // namespace
}  // namespace hosts
