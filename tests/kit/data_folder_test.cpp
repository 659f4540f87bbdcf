#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/image.h"
#include "failing_folder.h"
#include "game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPhoto[] = "imggg.png";
constexpr char kStore[] = "gamedata117";

// What may be in the data folder as the game writes a file there: at the name beside it that the
// write once went through, or about the folder itself. What `make` returns lasts for the write.
struct Kind {
    std::string_view name;
    const char* file;
    std::shared_ptr<void> (*make)(const fs::path& folder, const fs::path& outside);
    bool written = true;
    // What the write is to take away from the folder.
    const char* removed = nullptr;
};

fs::path besideOf(const fs::path& folder, const char* file) {
    return folder / (std::string(file) + ".new");
}

// A pipe with a reader that drains it while it lives: a write through it goes through, where
// without one it would wait for ever.
std::shared_ptr<void> drainedPipe(const fs::path& at) {
    struct Drain {
        int fd;
        std::atomic<bool> done = false;
        std::thread reader;
        explicit Drain(int fd) : fd(fd) {
            reader = std::thread([this] {
                char bytes[4096];
                while (!done)
                    if (read(this->fd, bytes, sizeof bytes) <= 0) usleep(1000);
            });
        }
        ~Drain() {
            done = true;
            reader.join();
            close(fd);
        }
    };
    mkfifo(at.c_str(), 0666);
    return std::make_shared<Drain>(open(at.c_str(), O_RDONLY | O_NONBLOCK));
}

const Kind kKinds[] = {
    {"a pipe beside the photo", kPhoto,
     [](auto& folder, auto&) { return drainedPipe(besideOf(folder, kPhoto)); }},
    {"a pipe beside the store", kStore,
     [](auto& folder, auto&) { return drainedPipe(besideOf(folder, kStore)); }},
    {"a second name beside the store of a file outside the folder", kStore,
     [](auto& folder, auto& outside) {
         fs::create_hard_link(outside / "kept", besideOf(folder, kStore));
         return std::shared_ptr<void>();
     }},
    {"a link from beside the photo to the photo", kPhoto,
     [](auto& folder, auto&) {
         fs::create_symlink(folder / kPhoto, besideOf(folder, kPhoto));
         return std::shared_ptr<void>();
     }},
    {"a link from beside the store to a file outside the folder", kStore,
     [](auto& folder, auto& outside) {
         fs::create_symlink(outside / "kept", besideOf(folder, kStore));
         return std::shared_ptr<void>();
     }},
    {"a link from beside the photo to nothing", kPhoto,
     [](auto& folder, auto& outside) {
         fs::create_symlink(outside / "nothing", besideOf(folder, kPhoto));
         return std::shared_ptr<void>();
     }},
    {"a link from beside the store to a device that is always full", kStore,
     [](auto& folder, auto&) {
         fs::create_symlink("/dev/full", besideOf(folder, kStore));
         return std::shared_ptr<void>();
     }},
    {"a folder beside the photo", kPhoto,
     [](auto& folder, auto&) {
         fs::create_directory(besideOf(folder, kPhoto));
         return std::shared_ptr<void>();
     }},
    // What a write cut off by the game's end leaves, and a link that only looks like it.
    {"a file left from a write of the photo that did not end", kPhoto,
     [](auto& folder, auto& outside) {
         hosts::replaceWhole(folder / ".imggg.png.0123abcd", {6});
         fs::create_symlink(outside / "kept", folder / ".imggg.png.89abcdef");
         return std::shared_ptr<void>();
     },
     true, ".imggg.png.0123abcd"},
    {"a full disk", kStore,
     [](auto&, auto&) -> std::shared_ptr<void> { return std::make_shared<FullDisk>(); }, false},
    {"a folder that cannot be written", kPhoto,
     [](auto& folder, auto&) -> std::shared_ptr<void> {
         return std::make_shared<ReadOnlyFolder>(folder);
     },
     false},
};

// What is at a name: its kind and, for a link, where it leads.
std::string describe(const fs::path& at) {
    const auto status = fs::symlink_status(at);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(at).string();
    if (fs::is_fifo(status)) return "pipe";
    if (fs::is_directory(status)) return "folder";
    if (fs::is_regular_file(status)) return "file";
    return "nothing";
}

std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found[entry.path().filename()] = describe(entry.path());
    return found;
}

// The camera's click writes the photo (and the store); the map notes in the store that its
// tutorial has been seen. Whatever is in the folder, the game goes on and writes through nothing
// that it finds there; it leaves nothing of its own behind, and takes away what an earlier write
// left; and where it cannot write, the earlier file stays.
TEST(DataFolder, IsWrittenOnlyThroughFilesOfTheGamesOwnMaking) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const hosts::TemporaryFolder data, outside;
        const fs::path& folder = data.path();
        ASSERT_TRUE(hosts::replaceWhole(folder / kPhoto, {1, 2, 3}));
        const std::string store = R"({"tutorial":true})";
        ASSERT_TRUE(hosts::replaceWhole(folder / kStore, {store.begin(), store.end()}));
        ASSERT_TRUE(hosts::replaceWhole(outside.path() / "kept", {4, 5}));
        play::Player player(play::wholeGame, {.data = folder});
        const bool photo = kind.file == kPhoto;
        if (photo) player.run("open ChefDressup\nfinish btnCamera");

        const auto earlier = player.host().readFile(kind.file);
        std::shared_ptr<void> made = kind.make(folder, outside.path());
        auto planted = contentsOf(folder);
        if (kind.removed) planted.erase(kind.removed);
        player.run(photo ? "tap btnCamera\nwait 30"
                         : "open Selection_Plumdash\nawait clip Tutorial");
        made.reset();

        EXPECT_EQ(contentsOf(folder), planted);
        const auto bytes = player.host().readFile(kind.file);
        if (!kind.written) {
            EXPECT_EQ(bytes, earlier);
        } else if (photo) {
            EXPECT_TRUE(bytes && engine::decodePng(*bytes));
        } else {
            const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : "";
            EXPECT_THAT(text, testing::HasSubstr(R"("tutorial":false)"));
        }
        EXPECT_EQ(hosts::readWhole(outside.path() / "kept"), (engine::Bytes{4, 5}));
        EXPECT_EQ(describe(outside.path() / "nothing"), "nothing");
    }
}

}  // namespace
