#include "shell/local_store.h"

#include <nlohmann/json.hpp>

namespace shell::store {
namespace {

constexpr char kName[] = "gamedata117";
// What it writes is far less than this. A larger file is damaged, and is not even read.
constexpr size_t kLargest = 4096;

// Nothing reads these back, so they note only the size of a profession's first picture.
constexpr std::pair<const char*, Profession> kPictureKeys[] = {
    {"policeimg", Profession::police},       {"farmerimg", Profession::farmer},
    {"chefimg", Profession::chef},           {"artistimg", Profession::artist},
    {"architectimg", Profession::architect},
};

}  // namespace

std::optional<bool> readTutorial(engine::Host& host) {
    const auto bytes = host.readFile(kName, kLargest);
    if (!bytes) return std::nullopt;
    const auto saved =
        nlohmann::json::parse(std::string(bytes->begin(), bytes->end()), nullptr, false);
    const auto tutorial = saved.find("tutorial");
    if (tutorial == saved.end() || !tutorial->is_boolean()) return std::nullopt;
    return tutorial->get<bool>();
}

void write(engine::Host& host, bool tutorial, const PhotoAlbum& photos) {
    nlohmann::json saved{{"tutorial", tutorial}};
    for (const auto& [key, profession] : kPictureKeys) {
        const auto& image = photos.slots(profession).front().image;
        saved[key] = image ? nlohmann::json{image->width, image->height} : nlohmann::json();
    }
    const std::string text = saved.dump();
    host.writeFile(kName, {text.begin(), text.end()});
}

}  // namespace shell::store
