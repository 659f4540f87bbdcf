/*
 * Chooses and opens the web pages behind the game's links. The constructor builds tables looked up
 * by key and then by portal code. setPortal picks the links of one portal and copies them to the
 * Request fields, which getGameLink and openPlayMoreGames fall back on, so it has to run before
 * them. Every address passes through open, which ignores what isWebAddress refuses.
 */
#include "links/url_handler.h"

#include <algorithm>
#include <cctype>

namespace links {
namespace {

constexpr const char* kQzgCategories[] = {"doctor",    "pet",  "baby-care", "grooming", "learning",
                                          "preschool", "kids", "party",     "adventure"};

bool isWebAddress(const std::string& url) {
    std::string start = url.substr(0, 8);
    for (char& c : start) c = std::tolower(static_cast<unsigned char>(c));
    // Compared as unsigned bytes, so control characters are refused while bytes above 127 pass.
    const bool printable = std::all_of(url.begin(), url.end(), [](uint8_t c) { return c >= ' '; });
    return printable && (start.starts_with("http://") || start == "https://");
}

// A portal with no address has no pages.
std::string below(std::string home, const std::string& path) {
    // The paths begin with a slash, so one at the end of the home would double it.
    if (home.ends_with('/')) home.pop_back();
    return home.empty() ? "" : home + path;
}

std::string cell(const LinkTable& table, const std::string& key, const std::string& code) {
    const auto row = table.find(key);
    // A missing row and a missing code both give an empty text, the sign for callers to fall back.
    return row != table.end() && row->second.contains(code) ? row->second.at(code) : "";
}

// Returns a reference to one of its arguments, so a temporary passed in lasts only to the end of
// the calling expression.
const std::string& either(const std::string& url, const std::string& fallBack) {
    return url.empty() ? fallBack : url;
}

}  // namespace

URLHandler::URLHandler(engine::Host& host, const Settings& settings)
    : mainsiteURL(settings.kpwHome),
      siteURL(settings.makerSite),
      gameURLS(settings),
      host_(host),
      settings_(settings),
      KPWMore_(below(settings.kpwHome, "/games/vinka-games.html")) {
    // Needs KPWMore_ already set, as it is copied into categoryArray.
    buildTables();
}

bool URLHandler::open(const std::string& url, const std::string& window) {
    // False only when the host gives false for a web address. A text that is not one is skipped
    // and yields true.
    return !isWebAddress(url) || host_.openLink(url, window);
}

void URLHandler::buildTables() {
    const auto qzgPage = [this](const std::string& category) {
        return below(settings_.qzgHome, "/" + category + "-games");
    };
    gameURLS = GameURL(settings_);
    QZGMore_ = CATEGORY.empty() ? settings_.qzgHome : qzgPage(CATEGORY);
    // An empty cell sends openPlayMoreGames to mainsiteURLRequest, as for "vinka" on QZG.
    categoryArray = {{"vinka", {{"KPW", KPWMore_}, {"QZG", ""}}}};
    for (const char* key : kQzgCategories)
        categoryArray[key] = {{"KPW", ""}, {"QZG", qzgPage(key)}};
}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    choosePortalLinks();
    // These are copies: a later change to the fields on the right shows only after another
    // setPortal.
    playmoregamesURLRequest = playmoregamesURL;
    addmoreURLRequest = addgamesURL;
    siteURLRequest = siteURL;
    mainsiteURLRequest = mainsiteURL;
    FBURLRequest = FBURL;
}

void URLHandler::choosePortalLinks() {
    const std::map<std::string, std::string> stores{
        {"GP", settings_.gpMore}, {"APPS", settings_.appsMore}, {"AZS", settings_.azsMore}};
    // A store sets neither addgamesURL nor FBURL, and an unknown code sets nothing, so earlier
    // values stay.
    if (stores.contains(PORTAL)) {
        playmoregamesURL = stores.at(PORTAL);
        mainsiteURL = settings_.qzgHome;
    } else if (PORTAL == "KPW") {
        playmoregamesURL = KPWMore_;
        addgamesURL = below(settings_.kpwHome, "/download-baby-games/");
        mainsiteURL = settings_.kpwHome;
        FBURL = settings_.kpwSocial;
    } else if (PORTAL == "QZG") {
        playmoregamesURL = QZGMore_;
        addgamesURL = below(settings_.qzgHome, "/download-vinka-games/");
        mainsiteURL = settings_.qzgHome;
        FBURL = settings_.qzgSocial;
    }
}

void URLHandler::getGameLink(const std::string& gamename) {
    open(either(cell(gameURLS.gamesurls, gamename, PORTAL), playmoregamesURLRequest));
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
    open(either(cell(categoryArray, categoryName, PORTAL), mainsiteURLRequest));
}

void URLHandler::openGooglePlayBtn(const std::string& gamename) {
    // The general store page is tried when the host gives false for the game's page, not when the
    // table has no page.
    if (!open(cell(gameURLS.gamesurls, gamename, "GP"))) open(settings_.gpMore);
}

void URLHandler::openApplePlayBtn(const std::string& gamename) {
    open(either(cell(gameURLS.gamesurls, gamename, "APPS"), settings_.appsMore));
}

void URLHandler::openPictureAuthorURL(const std::string& url) {
    // Drops one character in front and two behind: of 10 characters, the 7 from index 1 remain.
    // The size test also keeps the unsigned subtraction from wrapping.
    if (url.size() > 3) open(url.substr(1, url.size() - 3), "_blank");
}

}  // namespace links
