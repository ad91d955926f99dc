// The asset addresses of the story level's episodes and makeup book, and the level titles,
// written once (the clothing books' addresses are the story-path list of books/book_table.h).
// The controller gets them through its scene-wired fields; the makeup book and the episodes are
// registered under these addresses by the modules that build them. Level14 (state 17) is not
// part of the story: its level spawns nothing.
#pragma once

#include <array>
#include <string_view>

namespace content::gameplay {

// The story episode each state ends with.
inline constexpr std::array<std::string_view, 17> kEpisodeAddresses{
    "Episodes/Level1",   "Episodes/Level2",    "Episodes/Level3_A",  "Episodes/Level3_B",
    "Episodes/Level4",   "Episodes/Level5",    "Episodes/Level6",    "Episodes/Level7",
    "Episodes/Level8_A", "Episodes/Level8_B",  "Episodes/Level9_A",  "Episodes/Level9_B",
    "Episodes/Level10",  "Episodes/Level11_A", "Episodes/Level11_B", "Episodes/NailSalon",
    "Episodes/Level13",
};

inline constexpr std::string_view kMakeUpBookAddress = "Books/MakeUp";

// The name bubble's title per level state; the halves of a pair share their story.
inline constexpr std::array<std::string_view, 18> kLevelTitles{
    "First Day in Town",        // Level1
    "Picnic in the Park",       // Level2
    "The Big Date",             // Level3_A
    "The Big Date: His Look",   // Level3_B
    "Rainy Café Morning",       // Level4
    "Beach Party",              // Level5
    "Dream Job Interview",      // Level6
    "Birthday Surprise",        // Level7
    "Prom Night",               // Level8_A
    "Prom Night: Her Date",     // Level8_B
    "Wedding Bells",            // Level9_A
    "Wedding Bells: The Groom", // Level9_B
    "Winter Wonderland",        // Level10
    "Runway Debut",             // Level11_A
    "Runway Debut: Finale",     // Level11_B
    "Nail Salon Day",           // Level12
    "Red Carpet Gala",          // Level13
    "Coming Soon",              // Level14
};

} // namespace content::gameplay
