# The settings of a build: its store edition, its tracker and every address that the game can open.
# Edit this file and build again. An empty address opens nothing; only http and https addresses open.

# "android", "ios" or "amz". It chooses the store ("GP", "APPS", "AZS") and the tracker.
set(EDITION "android")

# Analytics tracker identifiers. The hosts in this repository have no tracker and send nothing.
set(TRACKER_ANDROID "")
set(TRACKER_IOS "")
set(TRACKER_AMZ "")

# The product family's page, behind the logo of the preloader.
set(FAMILY_PAGE "")
# The page that both answers of the rate-us question open.
set(RATE_PAGE "")

# The maker's own site and the home pages of its two games portals, behind the logos of the credits.
# The portals' game lists, categories and downloads lie at fixed paths below their home pages.
set(MAKER_SITE "")
set(KPW_HOME "")
set(QZG_HOME "")
# The portals' pages on a social network.
set(KPW_SOCIAL "")
set(QZG_SOCIAL "")

# The maker's page in each store, behind the more-games button.
set(GP_MORE "")
set(APPS_MORE "")
set(AZS_MORE "")

# Product pages, one "KEY CODE ADDRESS" a line. CODE is a store (GP, APPS, AZS) or a portal (KPW,
# QZG). QZKelvoras is this game; where it has no page, the maker's page in that store opens instead.
set(PRODUCT_PAGES
    "QZKelvoras GP "
    "QZKelvoras APPS "
    "QZKelvoras AZS "
)
