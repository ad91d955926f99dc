// The clothing book template and its page templates.
//
// A book, as built here (the level controller spawns it at the world origin; it lies over the
// lower half of the portrait screen):
//
//   <book address>          CurrentDataScript, SortingGroup, Book::HierarchyDrawOrder
//   └ Book                  where the book lies
//     └ BookMotion          Animator: slides in, "BookOut" slides it away
//       ├ BackBoard         the binding under the right half
//       ├ LeftBasePage      the cover's inside under the left half, shown once the book is open
//       ├ BookBody          spawned pages go in first here, behind the spread
//       │ └ Pages           Book::Pages; also the page container: [left page, right page]
//       ├ SpringStrip, TutorialHand (with TutorialArrow), BookTitle (the cover)
//
// Every page turns about the spine (its root's origin, x = 0); the right face's art lies at
// x > 0, the left face's under an object turned half round about the vertical axis, so it reads
// the right way once the leaf lies on the left.
#pragma once

#include "content/book/sticker_pages.h"
#include "engine/core/math.h"
#include "game/state/current_data_script.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
class GameObject;
} // namespace engine

namespace content::book {

inline constexpr int kPagesPerBook = kLeavesPerBook;

struct ClothingBookDef {
  std::vector<std::string> pageAddresses; // in book order; the first is the page under the cover
  engine::Color cover = engine::Color::FromBytes(242, 123, 160); // cover and binding tint
  engine::Color paper = engine::Color::FromBytes(255, 240, 245); // leaves' tint
  bool isLevelOneBook = false;
  game::BookShelf shelf = game::BookShelf::Story; // with bookIndex: whose stickers it shows
  int bookIndex = 0;
};

struct PageDef {
  int number = 1; // the page's identity in its book (PageNumber)
  int leaf = 0;   // position in its book: picks the art and the printed page numbers
  engine::Color paper = engine::Color::White();
  LeafStickers stickers;
};

// "<book address>/Page1" … "/Page<kPagesPerBook>".
std::vector<std::string> PageAddresses(std::string_view bookAddress);

// Fills a book template's root with the book (its data link is the caller's).
void BuildClothingBook(engine::GameObject &root, const ClothingBookDef &def);
// Fills a page template's root.
void BuildPage(engine::GameObject &root, const PageDef &def);

// Registers every story and battle book address with its data link and the book, and each
// book's page templates. Call once at start-up; it replaces the data-only book templates of
// content::books::RegisterBookTemplates.
void RegisterClothingBooks(engine::Assets &assets);

} // namespace content::book
