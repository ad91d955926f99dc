// The makeup book template and its five page templates, in the order of the makeup icons:
// lipsticks, blush palette, eye-shade palette, lashes, lenses. Each tool page fills one spread:
// its first half on the left face of its own leaf, its second half on the right face of the
// next leaf (the last one's on the first leaf), so the spread that shows after the leaf of
// position i has turned is tool i's.
//
//   MakeUpBook                 the template's root (the level controller spawns it at the origin)
//   └ Book                     MakeUpBookActivate; off screen to the right until the book slides in
//     └ BookMotion, Pages …    as the clothing book (content/book/clothing_book.h)
//       ├ LipstickHint         the pointing hint over the lipsticks (Pages.tutorialIndicatorTr)
//       └ BookCover            takes every press until the face has been washed
//
// Tools are named for automation: Tool_<Kind>_<index> (Tool_Lipstick_2, Tool_FaceBlush_0) and
// each swatch Swatch_<Kind>_<index>. Page locks: LevelLock_<level>, VideoLock_<category>.
#pragma once

#include "game/state/book_item_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
}

namespace content::makeup {

inline constexpr int kMakeUpPages = 5;
inline constexpr float kBookOffscreenX = 11; // the book's start, to the right of the screen

std::string ToolName(game::BookItemType kind, int index);
std::string SwatchName(game::BookItemType kind, int index);

// Registers the book and its pages under `bookAddress`.
void RegisterMakeUpBook(engine::Assets &assets, std::string_view bookAddress);

} // namespace content::makeup
