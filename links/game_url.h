#pragma once

#include <map>
#include <string>

#include "links/settings.h"

namespace links {

// By key, then by portal code.
using LinkTable = std::map<std::string, std::map<std::string, std::string>>;

// The page of each product on each store and portal.
struct GameURL {
    explicit GameURL(const Settings& settings) {
        for (const auto& page : settings.productPages) gamesurls[page.key][page.code] = page.url;
    }

    LinkTable gamesurls;
};

}  // namespace links
