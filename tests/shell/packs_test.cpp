#include "game_test.h"

namespace shell {
namespace {

// A copy of the shipped packs, which a test may spoil.
struct PackFolder {
    hosts::TemporaryFolder folder;

    PackFolder() {
        for (const auto& pack : std::filesystem::directory_iterator(hosts::shippedPacks())) {
            std::filesystem::copy(pack.path(), folder.path());
        }
    }
    engine::Bytes bytesOf(const std::string& module) {
        return *hosts::readWhole(folder.path() / (module + ".pack"));
    }
    engine::Pack packOf(const std::string& module) {
        return *engine::Pack::decode(bytesOf(module));
    }
};

struct ForeignPacks : PackFolder, GameTest {
    ForeignPacks() : GameTest({.packs = folder.path()}) {}
};

TEST_F(ForeignPacks, AreFailedLoadsAndTheBackKeyLeadsToTheMenu) {
    engine::Pack otherBuild = packOf("chef");
    otherBuild.build = "another";
    engine::Pack lacking = packOf("chef");
    for (engine::Timeline& clip : lacking.clips) {
        if (clip.name == "KXChefProffession") clip.name = "Renamed";
    }
    constexpr char kFailure[] = "Cannot load the specified file.";
    const struct {
        engine::Bytes bytes;
        std::vector<std::string> errors;
    } rows[] = {
        {bytesOf("farmer"), {kFailure}},
        {otherBuild.encode(), {kFailure}},
        {lacking.encode(), {"no clip named KXChefProffession", kFailure}},
    };
    for (const auto& row : rows) {
        hosts::replaceWhole(folder.path() / "chef.pack", row.bytes);
        player.host().errors.clear();
        shell().loadGame(Movie::chef);
        player.wait(1);
        EXPECT_EQ(player.host().errors, row.errors);
        EXPECT_TRUE(player.find("mc"));  // the loading screen stays
        EXPECT_FALSE(shell().loadedObject());
        for (const auto& voice : player.stage().mixer().playing()) {
            EXPECT_FALSE(voice.sound->name.starts_with("MUSIC_SCREEN"));
        }
        run("back\nawait module Welcome_Plumdash");
    }
}

}  // namespace
}  // namespace shell
