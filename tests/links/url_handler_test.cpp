/*
 * Sends game, shop and social links through a URLHandler and reads what reached the headless host.
 * setPortal chooses the set of links that later calls open, so the order of calls matters within a
 * test. Each test gets a new host and handler, with no portal set. The cases cover fallbacks, what
 * a change of portal keeps, and which addresses are let through.
 */
#include "links/url_handler.h"

#include <gmock/gmock.h>

#include "hosts/headless/headless_host.h"

namespace links {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One home address ends in a slash and the other does not, and the pages expected below,
// kpw/games/vinka-games.html and qzg/doctor-games, are joined to suit.
const Settings kSettings{
    .makerSite = "https://maker",
    .kpwHome = "https://kpw/",
    .qzgHome = "https://qzg",
    .kpwSocial = "https://social/kpw",
    .qzgSocial = "https://social/qzg",
    .gpMore = "https://gp/more",
    .appsMore = "https://apps/more",
    .azsMore = "https://azs/more",
    .productPages = {{kProductKey, "GP", "https://gp/vinka"},
                     {kProductKey, "APPS", ""},
                     {"Other", "APPS", "https://apps/other"}},
};

class Links : public testing::Test {
protected:
    // Since the last call.
    std::vector<std::string> opened() {
        std::vector<std::string> urls;
        // The exchange empties the host's list, so a second call returns only newer links. The
        // link's other field is dropped here.
        for (const auto& link : std::exchange(host.links, {})) urls.push_back(link.url);
        return urls;
    }

    hosts::HeadlessHost host;
    URLHandler handler{host, kSettings};
};

TEST_F(Links, EachCodeHasItsOwnPagesAndFallBacks) {
    const struct {
        std::string code, game, more, doctor, vinka;
    } rows[] = {
        {"GP", "gp/vinka", "gp/more", "qzg", "qzg"},
        {"gp", "gp/more", "gp/more", "qzg", "qzg"},  // no code: the links stay as they were
        {"APPS", "apps/more", "apps/more", "qzg", "qzg"},
        {"AZS", "azs/more", "azs/more", "qzg", "qzg"},
        {"KPW", "kpw/games/vinka-games.html", "kpw/games/vinka-games.html", "kpw/",
         "kpw/games/vinka-games.html"},
        {"QZG", "qzg", "qzg", "qzg/doctor-games", "qzg"},
    };
    // The rows share one handler and depend on their order: gp finds no product page of its own,
    // but still opens the more-games links that the GP row set.
    for (const auto& row : rows) {
        handler.setPortal(row.code);
        handler.getGameLink(kProductKey);
        handler.openAPKMoreGames();
        handler.openPlayMoreGames("doctor");
        handler.openPlayMoreGames("vinka");
        const std::string web = "https://";
        EXPECT_THAT(opened(),
                    ElementsAre(web + row.game, web + row.more, web + row.doctor, web + row.vinka))
            << row.code;
    }
}

TEST_F(Links, AStoreKeepsThePortalsDownloadsAndSocialPage) {
    handler.setPortal("GP");
    handler.openAddMoreGames();
    handler.openFBURL();
    EXPECT_THAT(opened(), IsEmpty());

    // KPW is set only to leave its download and social pages behind; GP has none to replace them,
    // so they still open.
    handler.setPortal("KPW");
    handler.setPortal("GP");
    handler.openAddMoreGames();
    handler.openFBURL();
    handler.openSiteURL();
    EXPECT_THAT(opened(), ElementsAre("https://kpw/download-baby-games/", "https://social/kpw",
                                      "https://maker"));
}

TEST_F(Links, ACategoryTakesEffectAfterNewTablesAndANewPortal) {
    handler.CATEGORY = "pet";
    handler.setPortal("QZG");
    // New tables alone do not alter the links in use, so the next call still opens the plain home
    // page. Only the second setPortal brings in pet-games.
    handler.buildTables();
    handler.openAPKMoreGames();
    handler.setPortal("QZG");
    handler.openAPKMoreGames();
    EXPECT_THAT(opened(), ElementsAre("https://qzg", "https://qzg/pet-games"));
}

TEST_F(Links, StoreButtonsIgnoreThePortalAndFallBackEachInItsOwnWay) {
    handler.setPortal("AZS");
    handler.openApplePlayBtn("Other");
    handler.openApplePlayBtn(kProductKey);
    handler.openGooglePlayBtn("Other");
    handler.openGooglePlayBtn(kProductKey);
    // Four calls give three links: the Google button opens nothing for Other, while the Apple one
    // falls back to its more-games page.
    EXPECT_THAT(opened(),
                ElementsAre("https://apps/other", "https://apps/more", "https://gp/vinka"));

    // The host still records a link that it refuses, so the list shows both the Google button's
    // first attempt and its fallback.
    host.refusesLinks = true;
    handler.openGooglePlayBtn(kProductKey);
    handler.getGameLink("Unknown");
    EXPECT_THAT(opened(), ElementsAre("https://gp/vinka", "https://gp/more", "https://azs/more"));
}

TEST_F(Links, OnlyWebAddressesReachTheSystem) {
    for (const char* url : {"", "file:///etc/passwd", "javascript:go()//https://", "--help",
                            " https://a", "https://a\nb", "httpx://a"}) {
        handler.open(url);
    }
    handler.openPictureAuthorURL("ab");
    EXPECT_THAT(opened(), IsEmpty());

    handler.open("HTTP://a");
    // The opening bracket and the closing ");" are cut off before the address is opened.
    handler.openPictureAuthorURL("(https://b);");
    using Link = hosts::HeadlessHost::Link;
    // Reads the host's list directly, because opened() would lose the _blank that tells the two
    // calls apart.
    EXPECT_THAT(host.links, ElementsAre(Link{"HTTP://a", ""}, Link{"https://b", "_blank"}));
}

}  // namespace
}  // namespace links
