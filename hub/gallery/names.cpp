/*
 * Holds a fixed table that pairs the gallery's symbols with the names looked up inside them.
 * Twenty-four rows come from six jobs with four picture holders each; the rest concern the door
 * and the screen itself. KXGallery::names builds its rows from the shell's list of professions,
 * but these are written out, so a new profession or slot needs its rows added here by hand.
 */
#include "kit/module_root.h"

namespace gallery {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. Holders are named from their own page here: pic2MC_chef is the last part of the path
    // strip.page_chef.pic2MC_chef that KXGallery uses from the top.
    static const std::vector<kit::Need> rows = {
        {"AlbumPage{job: architect}", "pic1MC_architect", {}, 1, true},
        {"AlbumPage{job: architect}", "pic2MC_architect", {}, 1, true},
        {"AlbumPage{job: architect}", "pic3MC_architect", {}, 1, true},
        {"AlbumPage{job: architect}", "pic4MC_architect", {}, 1, true},
        {"AlbumPage{job: artist}", "pic1MC_artist", {}, 1, true},
        {"AlbumPage{job: artist}", "pic2MC_artist", {}, 1, true},
        {"AlbumPage{job: artist}", "pic3MC_artist", {}, 1, true},
        {"AlbumPage{job: artist}", "pic4MC_artist", {}, 1, true},
        {"AlbumPage{job: chef}", "pic1MC_chef", {}, 1, true},
        {"AlbumPage{job: chef}", "pic2MC_chef", {}, 1, true},
        {"AlbumPage{job: chef}", "pic3MC_chef", {}, 1, true},
        {"AlbumPage{job: chef}", "pic4MC_chef", {}, 1, true},
        {"AlbumPage{job: doctor}", "pic1MC_doctor", {}, 1, true},
        {"AlbumPage{job: doctor}", "pic2MC_doctor", {}, 1, true},
        {"AlbumPage{job: doctor}", "pic3MC_doctor", {}, 1, true},
        {"AlbumPage{job: doctor}", "pic4MC_doctor", {}, 1, true},
        {"AlbumPage{job: farmer}", "pic1MC_farmer", {}, 1, true},
        {"AlbumPage{job: farmer}", "pic2MC_farmer", {}, 1, true},
        {"AlbumPage{job: farmer}", "pic3MC_farmer", {}, 1, true},
        {"AlbumPage{job: farmer}", "pic4MC_farmer", {}, 1, true},
        {"AlbumPage{job: police}", "pic1MC_police", {}, 1, true},
        {"AlbumPage{job: police}", "pic2MC_police", {}, 1, true},
        {"AlbumPage{job: police}", "pic3MC_police", {}, 1, true},
        {"AlbumPage{job: police}", "pic4MC_police", {}, 1, true},
        {"DoorG", "door1", {}},
        {"DoorLeaf{end: -244, last: 12, start: 0, wait: 12}", "", {12}},
        {"KXGallery"},
        {"KXGallery", "btnClose", {}, 1, true},
        {"KXGallery", "door", {}, 1, true},
        {"KXGallery", "strip", {}, 1, true},
    };
    return rows;
}

}  // namespace gallery
