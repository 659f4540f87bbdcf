#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace links {

// This game, in the product link table and to the tracker.
inline constexpr char kProductKey[] = "QZKelvoras";

// What settings.cmake says; each field is explained there.
struct Settings {
    struct ProductPage {
        std::string key;
        std::string code;
        std::string url;
    };

    std::string edition;
    std::map<std::string, std::string> trackerIds;  // by edition
    std::string familyPage;
    std::string ratePage;
    std::string makerSite;
    std::string kpwHome;
    std::string qzgHome;
    std::string kpwSocial;
    std::string qzgSocial;
    std::string gpMore;
    std::string appsMore;
    std::string azsMore;
    std::vector<ProductPage> productPages;

    const std::string& trackerId() const { return trackerIds.at(edition); }
};

const Settings& settings();

// "GP", "APPS" or "AZS"; empty for a text that names no edition.
constexpr const char* storeCodeOf(std::string_view edition) {
    return edition == "android" ? "GP" : edition == "ios" ? "APPS" : edition == "amz" ? "AZS" : "";
}

}  // namespace links
