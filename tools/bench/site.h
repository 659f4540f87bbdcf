#pragma once

#include <filesystem>

namespace bench {

// Prints what a phone fetches from the web site in `folder` before the first picture and before
// the menu, in bytes as they are sent compressed. Says so if there is no site there.
void measureSite(const std::filesystem::path& folder);

}  // namespace bench
