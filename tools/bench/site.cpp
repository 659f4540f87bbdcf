#include "tools/bench/site.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

#include "shell/movie_list.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// What the file costs to send: its gzip sibling where the build wrote one.
std::uintmax_t sent(const fs::path& file) {
    std::error_code error;
    const fs::path squeezed = file.string() + ".gz";
    const std::uintmax_t size = fs::file_size(squeezed, error);
    return error ? fs::file_size(file) : size;
}

void row(const char* what, std::uintmax_t bytes) {
    std::printf("%-26s %10ju\n", what, bytes);
}

}  // namespace

void measureSite(const fs::path& folder) {
    const fs::path menu = folder / "packs" / (std::string(shell::gamelist[0].pack) + ".pack");
    const fs::path shell = folder / "packs/shell.pack";
    if (!fs::exists(menu) || !fs::exists(shell)) {
        std::printf("no web site in %s: `make web` writes it\n", folder.c_str());
        return;
    }
    // The files at the top are the page, its scripts and the program, which are fetched at the
    // start; the manifest and its icons (those in icons/ too) are fetched only by a browser that
    // offers the page for the home screen, or, for the tab's icon, once the page has loaded.
    std::uintmax_t page = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && path.extension() != ".gz" &&
            path.extension() != ".webmanifest" && path.filename() != "icon.svg")
            page += sent(path);
    }
    std::printf("%-26s %10s\n", "web site, compressed", "bytes");
    row("page and program", page);
    row("shell pack", sent(shell));
    row("before the first picture", page + sent(shell));
    row("menu pack", sent(menu));
    row("before the menu", page + sent(shell) + sent(menu));
}

}  // namespace bench
