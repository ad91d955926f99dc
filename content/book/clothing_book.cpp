// Index: layout and art · pages · the book · registration
#include "content/book/clothing_book.h"

#include "content/books/book_table.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/hierarchy_draw_order.h"
#include "game/book/page_number.h"
#include "game/book/pages.h"
#include "game/book/rotate_book_page.h"
#include "game/state/current_data_script.h"

#include <array>
#include <memory>
#include <span>

namespace content::book {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
namespace Book = game::Book;

// ---- layout and art (world units: 100 pixels each) ---------------------------------------------

constexpr float kBookY = -5.0f; // the spine's centre: the spread fills the lower half
// At 100 pixels a unit a leaf's paper is 5 by 7.4 units; hung by its left edge it covers x from 0
// to 5 and y from -3.7 to 3.7, the frame in which the two spots below are measured.
constexpr Vec2 kLeafPixels{500, 740};
constexpr Vec3 kNumberSpot{4.35f, -3.3f}; // a face's outer bottom corner, right-face coordinates
constexpr Vec3 kDoodleSpot{3.75f, 2.85f}; // its outer top corner
constexpr float kDoodleTilt = 12;         // degrees
constexpr float kDigitGap = 0.17f;        // half the distance between two digits' centres

// A leaf takes two neighbouring papers, starting at twice its index: leaf 0 gets dots and stripes,
// leaf 1 grid and hearts, and leaf 2 wraps round to dots again.
constexpr std::array<const char *, 4> kPapers{"page_dots", "page_stripes", "page_grid",
                                              "page_hearts"};
constexpr std::array<const char *, 4> kDoodles{"doodle_hanger", "doodle_heart", "doodle_bow",
                                               "doodle_dress"};

// Cover tints of the story books by level state, and of the battle books by theme colour.
constexpr std::array<Color, 6> kStoryCovers{
    Color::FromBytes(242, 123, 160), Color::FromBytes(150, 128, 222),
    Color::FromBytes(96, 188, 200),  Color::FromBytes(250, 160, 90),
    Color::FromBytes(120, 196, 130), Color::FromBytes(230, 110, 120),
};
// The index is the battle book's own, the same number that picks the theme colour of its stickers,
// so reordering this list would part a cover from the clothes inside.
constexpr std::array<Color, 9> kBattleCovers{
    Color::FromBytes(70, 62, 78),    Color::FromBytes(90, 140, 230),
    Color::FromBytes(90, 190, 110),  Color::FromBytes(250, 150, 70),
    Color::FromBytes(245, 130, 180), Color::FromBytes(160, 110, 210),
    Color::FromBytes(225, 80, 85),   Color::FromBytes(235, 232, 238),
    Color::FromBytes(245, 205, 70),
};

// Paper a shade of the cover: mostly white with a touch of the book's colour.
Color PaperFor(Color cover) { return Color::Lerp(Color::White(), cover, 0.12f); }

// A book sprite at a pixel size, turning about the point `pivot` (0..1 from the bottom-left).
engine::SpritePtr Art(std::string_view name, Vec2 pixels, Vec2 pivot = {0.5f, 0.5f}) {
  engine::SpritePtr base = engine::SpriteLibrary::Current().GetSized(
      "book/" + std::string(name), static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  // A missing sprite goes back as null, and one that already turns about the wanted point is used
  // as it is. Otherwise the pivot is changed on a copy, because writing to the library's sprite
  // would move it for whoever else holds it.
  if (!base || (base->pivot.x == pivot.x && base->pivot.y == pivot.y)) return base;
  auto turned = std::make_shared<engine::Sprite>(*base);
  turned->pivot = pivot;
  return turned;
}
// Art whose left edge is the spine.
engine::SpritePtr SpineArt(std::string_view name, Vec2 pixels) {
  return Art(name, pixels, {0, 0.5f});
}

// The sprite may be null: a leaf gets its renderer first and its paper once the component that
// swaps papers has been filled in.
engine::SpriteRenderer *AddSprite(GameObject &object, engine::SpritePtr sprite,
                                  Color color = Color::White()) {
  auto *renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->SetColor(color);
  return renderer;
}

GameObject *Child(const char *name, Transform *parent, Vec3 position = {}) {
  GameObject *object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  return object;
}

// Turning about the vertical axis negates x and leaves y alone, so art at x = -3.75 under a turned
// holder lies at 3.75 on the leaf, and at -3.75 again, reading the right way, once the leaf itself
// has turned over.
Quat HalfTurn() { return Quat::AngleAxis(180, {0, 1, 0}); }

// ---- pages --------------------------------------------------------------------------------------

// A page number on its round tag, at `spot` of the face (x mirrored for the left face).
void AddPageNumber(Transform *face, Vec3 spot, int printed) {
  GameObject *badge = Child("PageNumber", face, spot);
  AddSprite(*badge, Art("number_badge", {90, 90}));
  const std::string digits = std::to_string(printed);
  // Centres the row on the badge. One digit sits at 0; for "12" the first is at -0.17 and the
  // second at -0.17 + 0.34 = 0.17.
  const float first = -kDigitGap * static_cast<float>(digits.size() - 1);
  for (size_t i = 0; i < digits.size(); ++i) {
    GameObject *digit =
        Child("Digit", badge->transform(), {first + 2 * kDigitGap * static_cast<float>(i), 0.02f});
    AddSprite(*digit, Art(std::string("digit_") + digits[i], {32, 48}));
  }
}

// One face's art; `side` is 1 for the right face and -1 for the left one, whose coordinates
// are mirrored by the half turn of its holder.
GameObject *AddFace(const char *name, Transform *leaf, int printed, int doodle, float side) {
  GameObject *face = Child(name, leaf);
  if (side < 0) face->transform()->SetLocalRotation(HalfTurn());
  GameObject *corner = Child("Doodle", face->transform(), {side * kDoodleSpot.x, kDoodleSpot.y, 0});
  // The tilt changes sign with the side, so the doodles of an open spread lean as mirror images of
  // each other.
  corner->transform()->SetLocalEulerAngles({0, 0, -side * kDoodleTilt});
  AddSprite(*corner, Art(kDoodles[static_cast<size_t>(doodle) % kDoodles.size()], {140, 130}));
  AddPageNumber(face->transform(), {side * kNumberSpot.x, kNumberSpot.y, 0}, printed);
  return face;
}

// Builds the turning sheet of a page: one paper renderer at the spine and two faces as its
// children. LastPage and objectsLastPage belong to the right face, FirstPage and objectsFirstPage
// to the left. The leaf starts with the right one up, so the renderer gets LastPage and the left
// face is inactive; these must agree, or the paper shown would not match the face on it.
Book::RotateBookPage &AddLeaf(GameObject &page, const PageDef &def) {
  GameObject *leaf = Child("Leaf", page.transform());
  const size_t art = static_cast<size_t>(def.leaf) * 2;
  auto *background = AddSprite(*leaf, nullptr, def.paper);
  auto *rotate = leaf->AddComponent<Book::RotateBookPage>();
  rotate->PageImg = background;
  rotate->LastPage = SpineArt(kPapers[art % kPapers.size()], kLeafPixels);
  rotate->FirstPage = SpineArt(kPapers[(art + 1) % kPapers.size()], kLeafPixels);
  background->sprite = rotate->LastPage;
  // A leaf carries two printed pages: its right face and then its left one.
  GameObject *right = AddFace("RightFace", leaf->transform(), def.leaf * 2 + 1, def.leaf, 1);
  // The left face takes the doodle of the next leaf's right face, so the two sides of an open
  // spread match. The printed numbers run on in the same way: leaf 0 carries 1 and 2, leaf 1
  // carries 3 and 4.
  GameObject *left = AddFace("LeftFace", leaf->transform(), def.leaf * 2 + 2, def.leaf + 1, -1);
  left->SetActive(false);
  // The side has to be the one given to AddFace, since the sticker places are mirrored by the same
  // sign.
  AddStickers(right->transform(), 1, def.stickers.right);
  AddStickers(left->transform(), -1, def.stickers.left);
  rotate->objectsLastPage.emplace_back(right);
  rotate->objectsFirstPage.emplace_back(left);
  return *rotate;
}

// ---- the book -----------------------------------------------------------------------------------

engine::AnimatorControllerPtr BookMotion() {
  constexpr float kTravel = 10;
  auto in = std::make_shared<engine::AnimationClip>("BookIn");
  // Rises from 10 units below, overshoots by 0.3 at 0.8 s and settles on 0 at 1 s, the height at
  // which the book lies.
  in->AddTrack("", engine::AnimProperty::PositionY, {{0, -kTravel}, {0.8f, 0.3f}, {1, 0}});
  auto out = std::make_shared<engine::AnimationClip>("BookOut");
  // A small lift of 0.4 comes before the drop, which ends one unit lower than the entrance began.
  out->AddTrack("", engine::AnimProperty::PositionY, {{0, 0}, {0.25f, 0.4f}, {1, -kTravel - 1}});
  auto controller = std::make_shared<engine::AnimatorController>();
  // Idle has no clip, so nothing drives the height between the two slides. BookOut is both a state
  // and the trigger that leads to it, and it can be entered from any state, even while the book is
  // still sliding in.
  controller->AddState("BookIn", in)
      .AddState("Idle", nullptr)
      .AddState("BookOut", out)
      .AddExitTransition("BookIn", "Idle")
      .AddTransition(engine::AnimatorController::kAnyState, "BookOut", "BookOut");
  return controller;
}

constexpr float kHandY = -0.7f; // the hand's art below the point it taps

engine::AnimatorControllerPtr HandBob() {
  auto bob = std::make_shared<engine::AnimationClip>("Bob", true);
  // The track finds its target by name, so it must match the child that AddTutorialHand creates.
  // Its first and last keys are that child's resting height, which keeps the loop from jumping.
  bob->AddTrack("Hand", engine::AnimProperty::PositionY,
                {{0, kHandY}, {0.45f, kHandY + 0.25f}, {0.9f, kHandY}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Bob", bob);
  return controller;
}

// The leaf under the closed cover's left: only a shadow where the cover will land.
GameObject *AddCoverLining(Transform *container) {
  // Stands in for the left page until there is one. It has to be added before Page1, because the
  // container's children are read as left page, then right page.
  GameObject *lining = Child("CoverLining", container);
  lining->AddComponent<Book::PageNumber>()->number = 0; // never one of the book's pages
  lining->transform()->SetLocalRotation(
      Quat::AngleAxis(Book::Pages::kLeftAngle * engine::kRad2Deg, {0, 1, 0}));
  GameObject *shadow = Child("Shadow", lining->transform());
  AddSprite(*shadow, SpineArt("shadow", kLeafPixels));
  return lining;
}

// The cover over the right page: the board, and its label as the first child (hidden once the
// cover has turned its outside away).
GameObject *AddTitle(Transform *parent, Color cover) {
  // The board is 520 by 760 pixels against the leaf's 500 by 740, so it overhangs the paper by 0.2
  // units at the outer edge and 0.1 at the top and bottom.
  GameObject *title = Child("BookTitle", parent);
  AddSprite(*title, SpineArt("cover", {520, 760}), cover);
  GameObject *label = Child("TitleLabel", title->transform(), {2.6f, 0.9f});
  AddSprite(*label, Art("cover_emblem", {324, 288}));
  return title;
}

GameObject *AddTutorialHand(Transform *parent) {
  GameObject *hand = Child("TutorialHand", parent, {2.7f, -1.6f});
  hand->AddComponent<engine::Animator>(HandBob());
  GameObject *art = Child("Hand", hand->transform(), {0, kHandY});
  AddSprite(*art, engine::SpriteLibrary::Current().GetSized("gameplay/pointing_hand", 130, 162));
  // The arrow hangs from the outer object and not from the bobbing art, so it stays still while
  // the hand taps.
  GameObject *arrow = Child("TutorialArrow", hand->transform(), {-0.9f, 2.4f});
  AddSprite(*arrow, Art("tutorial_arrow", {128, 280}));
  hand->SetActive(false);
  return hand;
}

} // namespace

// Entry i holds the address of page i + 1; RegisterClothingBooks relies on this when it indexes
// the list by leaf.
std::vector<std::string> PageAddresses(std::string_view bookAddress) {
  std::vector<std::string> addresses;
  for (int i = 1; i <= kPagesPerBook; ++i)
    addresses.push_back(std::string(bookAddress) + "/Page" + std::to_string(i));
  return addresses;
}

// Serves both the page templates and the first page inside a book. The leaf's link to its Pages is
// not set here, as a page built on its own has no book yet.
void BuildPage(GameObject &root, const PageDef &def) {
  root.SetName("Page" + std::to_string(def.number));
  root.AddComponent<Book::PageNumber>()->number = def.number;
  AddLeaf(root, def);
}

// None of the sprites built here sets a sorting order of its own; the layers follow the hierarchy,
// so children are created from back to front, with the binding first and the cover last. Moving a
// block changes what covers what.
void BuildClothingBook(GameObject &root, const ClothingBookDef &def) {
  root.AddComponent<engine::SortingGroup>();
  root.AddComponent<Book::HierarchyDrawOrder>();
  GameObject *book = Child("Book", root.transform(), {0, kBookY});
  GameObject *motion = Child("BookMotion", book->transform());
  motion->AddComponent<engine::Animator>(BookMotion());
  // A quarter of the way to black: a red of 242 in the cover becomes about 182 in the binding.
  const Color board = Color::Lerp(def.cover, Color::Black(), 0.25f);
  AddSprite(*Child("BackBoard", motion->transform(), {2.6f, 0}), Art("board", {530, 780}), board);
  // Both boards are 5.3 units wide and centred 2.6 from the spine, so each reaches 0.05 past it
  // and no gap opens between them.
  GameObject *leftBase = Child("LeftBasePage", motion->transform(), {-2.6f, 0});
  AddSprite(*leftBase, Art("board", {530, 780}), board);
  leftBase->SetActive(false);

  GameObject *body = Child("BookBody", motion->transform());
  GameObject *container = Child("Pages", body->transform());
  auto *pages = container->AddComponent<Book::Pages>();
  pages->allPagesPath = def.pageAddresses;
  pages->pageContainer = container->transform();
  pages->isLevelOneBook = def.isLevelOneBook;
  pages->leftBasePage = leftBase->transform();
  AddCoverLining(container->transform());
  // The page under the cover is the book's first page, built as its template is.
  GameObject *first = Child("Page1", container->transform());
  // These values must stay equal to those of the leaf 0 template in RegisterClothingBooks, or the
  // page under the cover would differ from the same page spawned by its address.
  BuildPage(*first, {.number = 1,
                     .leaf = 0,
                     .paper = def.paper,
                     .stickers = StickersOfLeaf(def.shelf, def.bookIndex, 0)});
  // Dereferenced unchecked: it counts on BuildPage having just added the leaf.
  first->GetComponentInChildren<Book::RotateBookPage>(true)->pages = pages;

  GameObject *spring = Child("SpringStrip", motion->transform());
  AddSprite(*spring, Art("spring", {70, 760}));
  pages->backStrip = spring;
  GameObject *hand = AddTutorialHand(motion->transform());
  pages->handIndicator = hand->transform();
  // Looked up by name, so it must match the arrow's name in AddTutorialHand.
  pages->tutorialIndicatorTr = hand->transform()->Find("TutorialArrow");
  pages->BookTitleObj = AddTitle(motion->transform(), def.cover);
}

// Walks both shelves and registers, for each book, one template for the whole book and one for
// each of its pages. The builders run later, when a template is built, so they capture by value
// what they need.
void RegisterClothingBooks(engine::Assets &assets) {
  auto shelf = [&assets](std::span<const books::BookEntry> entries, game::BookShelf kind,
                         std::span<const Color> covers) {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      const std::string_view address = entries[static_cast<size_t>(i)].address;
      // Tints wrap round when a shelf has more books than colours: with six story tints, a book at
      // index 6 would take the first one again.
      const Color cover = covers[static_cast<size_t>(i) % covers.size()];
      const ClothingBookDef def{.pageAddresses = PageAddresses(address),
                                .cover = cover,
                                .paper = PaperFor(cover),
                                .isLevelOneBook = kind == game::BookShelf::Story && i == 0,
                                .shelf = kind,
                                .bookIndex = i};
      // The address is captured as a view, so the book table's text has to outlive the registered
      // template; the definition is a full copy.
      assets.RegisterTemplate(std::string(address), [address, kind, i, def](GameObject &root) {
        game::AddBookDataLink(root, kind, i, address);
        BuildClothingBook(root, def);
      });
      for (int leaf = 0; leaf < kPagesPerBook; ++leaf)
        assets.RegisterTemplate(def.pageAddresses[static_cast<size_t>(leaf)],
                                [leaf, kind, i, paper = def.paper](GameObject &root) {
                                  // Leaves count from 0 and page numbers from 1: leaf 2 is page
                                  // number 3 and prints 5 and 6 on its faces.
                                  BuildPage(root, {.number = leaf + 1,
                                                   .leaf = leaf,
                                                   .paper = paper,
                                                   .stickers = StickersOfLeaf(kind, i, leaf)});
                                });
    }
  };
  shelf(books::kStoryBooks, game::BookShelf::Story, kStoryCovers);
  shelf(books::kBattleBooks, game::BookShelf::Battle, kBattleCovers);
}

} // namespace content::book
