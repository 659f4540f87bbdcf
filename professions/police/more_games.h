#pragma once

#include "professions/police/police_root.h"

namespace police {

// Opens the more-games page. No screen shows it.
class MoreGames : public Clip {
public:
    explicit MoreGames(Police_Plumdash& root) : Clip(root.assets(), "MoreGames") {
        at(2,
           [this, &root] { onClick([&root](auto&) { root.shell().links().openAPKMoreGames(); }); });
    }
};

}  // namespace police
