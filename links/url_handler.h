#pragma once

#include <string>

#include "engine/host.h"
#include "links/game_url.h"

namespace links {

// Opens the pages outside the game. One handler lives as long as the application. The player is
// never told of a page that did not open.
class URLHandler {
public:
    explicit URLHandler(engine::Host& host, const Settings& settings = links::settings());

    // Opens an http or https address and ignores any other. False only if the system refuses.
    bool open(const std::string& url, const std::string& window = "");

    // Builds the tables anew, and the QZG portal's more-games link from `CATEGORY`.
    void buildTables();
    // Chooses the links of a store ("GP", "APPS", "AZS") or a portal ("KPW", "QZG").
    void setPortal(const std::string& portalName);

    // A product's page here, or else the more-games page.
    void getGameLink(const std::string& gamename);
    void openAPKMoreGames() { open(playmoregamesURLRequest); }
    // A category's page here, or else the main site.
    void openPlayMoreGames(const std::string& categoryName);
    void openGooglePlayBtn(const std::string& gamename);
    void openApplePlayBtn(const std::string& gamename);
    void openSiteURL() { open(siteURLRequest); }
    void openAddMoreGames() { open(addmoreURLRequest); }
    void openMainSiteURL() { open(mainsiteURLRequest); }
    void openFBURL() { open(FBURLRequest); }
    // The address comes wrapped: one character before it, two after.
    void openPictureAuthorURL(const std::string& url);

    std::string PORTAL;
    std::string CATEGORY;

    // The current links. The openers use the requests, which follow them at each `setPortal`.
    std::string playmoregamesURL, playmoregamesURLRequest;
    std::string addgamesURL, addmoreURLRequest;
    std::string mainsiteURL, mainsiteURLRequest;
    std::string FBURL, FBURLRequest;
    std::string siteURL, siteURLRequest;

    GameURL gameURLS;
    LinkTable categoryArray;

private:
    void choosePortalLinks();

    engine::Host& host_;
    Settings settings_;
    std::string KPWMore_;
    std::string QZGMore_;
};

}  // namespace links
