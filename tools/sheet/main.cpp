/*
 * Runs the tool from command line to PNG: words become options, the chosen names are baked, played
 * into cells, printed on one page and written out, with a failure reported as one message and exit
 * code 1.
 */
#include <iostream>

#include "hosts/headless/headless_host.h"
#include "tools/sheet/page.h"

int main(int count, char** arguments) try {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    // Checked before parsing, because readOptions would take --help for an option that needs a
    // value.
    if (std::ranges::count(words, "--help") > 0) {
        std::cout << sheet::kUsage;
        return 0;
    }
    const sheet::Options options = sheet::readOptions(words);
    const baker::Excerpt excerpt =
        baker::bakeExcerpt(options.folders, options.module, options.patterns);

    hosts::HeadlessHost host;
    const std::vector<sheet::Cell> cells = sheet::shootCells(excerpt, options, host);
    const engine::Image page = sheet::printPage(cells, options, host.renderer());
    baker::writeFile(options.out, engine::encodePng(page));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
