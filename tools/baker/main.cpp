/*
 * Reads the command line, bakes one module and prints what the pack holds. The exit code is 0 on
 * success or for --help, 2 for wrong usage and 1 for an exception, whose message goes to the error
 * stream.
 */
#include <iostream>

#include "tools/baker/baker.h"

namespace {

constexpr const char* kUsage = R"(usage: vinka-bake [OPTION]... MODULE [OUT.pack]
Bakes assets/MODULE. Without OUT.pack it only checks the sources.

  --all          also every picture and clip that the module does not reach
  --assets DIR   where the modules' folders are
  --cache DIR    where rendered pictures are kept
)";

}  // namespace

int main(int count, char** words) try {
    baker::Folders folders = baker::Folders::ofThisBuild();
    baker::Reach reach = baker::Reach::module;
    std::vector<std::string> operands;
    for (int at = 1; at < count; ++at) {
        const std::string word = words[at];
        if (word == "--all") {
            reach = baker::Reach::all;
        } else if ((word == "--assets" || word == "--cache") && at + 1 < count) {
            (word == "--assets" ? folders.assets : folders.cache) = words[++at];
        } else if (word.starts_with('-')) {
            // Also reached when --assets or --cache is the last word and so has no folder after
            // it.
            std::cerr << kUsage;
            return word == "--help" ? 0 : 2;
        } else {
            operands.push_back(word);
        }
    }
    if (operands.empty() || operands.size() > 2) {
        std::cerr << kUsage;
        return 2;
    }

    // The whole pack is baked and encoded before the output is opened, so an error in the sources
    // leaves an existing file as it was. A mere check does the same work and skips the writing.
    const engine::Pack pack = baker::bake(folders, operands[0], reach);
    const engine::Bytes bytes = pack.encode();
    if (operands.size() == 2) baker::writeFile(operands[1], bytes);
    std::cout << operands[0] << ": " << pack.pictures.size() << " pictures, " << pack.clips.size()
              << " clips, " << pack.sounds.size() << " sounds, " << bytes.size() / 1024 << " KiB\n";
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
