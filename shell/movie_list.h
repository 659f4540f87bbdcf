#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

// Decides what the back key does. In `play` the module handles it.
enum class GameState { preloader, menu, selection, game, gallery, policeStory, play };

// An index of the movie list.
enum class Movie {
    menu = 0,
    selection = 1,
    police = 2,
    farmer = 3,
    chef = 6,
    doctor = 7,
    gallery = 8,
    policeStory = 9,
    architect = 10,
    artist = 11,
};

struct MovieEntry {
    std::string_view name;  // of the module's root class
    std::string_view pack;
    GameState state;
};

inline constexpr std::array<MovieEntry, 12> gamelist{{
    {"Welcome_Plumdash", "menu", GameState::menu},
    {"Selection_Plumdash", "selection", GameState::selection},
    {"Police_Plumdash", "police", GameState::game},
    {"FarmerDressup", "farmer", GameState::game},
    {"PlumDashTeacher", "", GameState::game},  // the game has no module for these two
    {"PlumDashArtist", "", GameState::game},
    {"ChefDressup", "chef", GameState::game},
    {"DoctorDressup", "doctor", GameState::game},
    {"Gallery", "gallery", GameState::gallery},
    {"PoliceStory", "police_story", GameState::policeStory},
    {"Vivadara_Plumdash", "architect", GameState::game},
    {"ArtistDressup", "artist", GameState::game},
}};

constexpr const MovieEntry& entryOf(Movie movie) {
    return gamelist[static_cast<size_t>(movie)];
}

constexpr std::optional<Movie> movieNamed(std::string_view name) {
    for (size_t i = 0; i < gamelist.size(); ++i) {
        if (gamelist[i].name == name) return static_cast<Movie>(i);
    }
    return std::nullopt;
}

}  // namespace shell
