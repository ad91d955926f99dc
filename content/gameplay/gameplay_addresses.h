// The asset addresses of the story level's episodes and makeup book, and the level titles,
// written once (the clothing books' addresses are the story-path list of books/book_table.h).
// The controller gets them through its scene-wired fields; the makeup book and the episodes are
// registered under these addresses by the modules that build them. Level14 (state 17) is not
// part of the story: its level spawns nothing.
#pragma once

#include <array>
#include <string_view>

namespace content::gameplay {

// The story episode each state ends with, by the episode's own address: a level's content
// registers its episode there. The two halves of a pair play the _One and the _Two episode; a
// second half's doll is the one the pair's _Two episode casts (the boy as the date, the party's
// dancer and the groom, the girl as the rival), so a pair sits where that doll is dressed.
inline constexpr std::array<std::string_view, 17> kEpisodeAddresses{
    "Episodes/College",            // Level1
    "Episodes/Cafeteria",          // Level2
    "Episodes/DateNight_One",      // Level3_A
    "Episodes/DateNight_Two",      // Level3_B
    "Episodes/SportsWear",         // Level4
    "Episodes/Beach",              // Level5
    "Episodes/GamerRoom",          // Level6
    "Episodes/PajamaParty",        // Level7
    "Episodes/PartyNight_One",     // Level8_A
    "Episodes/PartyNight_Two",     // Level8_B
    "Episodes/Wedding_One",        // Level9_A
    "Episodes/Wedding_Two",        // Level9_B: the boy doll is the groom
    "Episodes/Halloween",          // Level10
    "Episodes/PartyNightDay2_One", // Level11_A
    "Episodes/PartyNightDay2_Two", // Level11_B: the girl doll is the rival
    "Episodes/NailSalon",          // Level12
    "Episodes/Winter",             // Level13
};

inline constexpr std::string_view kMakeUpBookAddress = "Books/MakeUp";

// The name bubble's title per level state; the halves of a pair share their story.
inline constexpr std::array<std::string_view, 18> kLevelTitles{
    "First Day at College",  // Level1
    "Breakfast at the Café", // Level2
    "Date Night",            // Level3_A
    "His Date Look",         // Level3_B
    "Sports Day",            // Level4
    "Beach Day",             // Level5
    "Game Night",            // Level6
    "Pyjama Party",          // Level7
    "Party Night",           // Level8_A
    "His Party Look",        // Level8_B
    "Wedding Day",           // Level9_A
    "The Groom's Look",      // Level9_B
    "Halloween Night",       // Level10
    "The Garden Party",      // Level11_A
    "Zoe's Party Look",      // Level11_B
    "Nail Salon Day",        // Level12
    "Winter Wonderland",     // Level13
    "Coming Soon",           // Level14
};

} // namespace content::gameplay
