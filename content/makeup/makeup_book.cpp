// Index: colours and layout · small builders · lipsticks · palettes and brushes · locks · pages ·
// the book · registration
#include "content/makeup/makeup_book.h"

#include "content/book/clothing_book.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/pages.h"
#include "game/book/rotate_book_page.h"
#include "game/makeup/eye_item_drag_controller.h"
#include "game/makeup/lipstick_drag_script.h"
#include "game/makeup/make_up_book_activate.h"
#include "game/makeup/make_up_book_page_lock_script.h"
#include "game/makeup/palette_brush.h"

#include <array>
#include <memory>

namespace content::makeup {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using game::BookItemType;

// ---- colours and layout (world units, right-face coordinates; the left face mirrors x) ---------

struct Shade {
  const char *name; // the doll's face pictures are named after it
  Color color;
};
// The order matters: the shade lists below, the brushes' starting colours and the lens pictures
// all refer to these entries by position.
constexpr std::array<Shade, 8> kShades{{
    {"rose", Color::FromBytes(234, 111, 147)},
    {"coral", Color::FromBytes(244, 131, 107)},
    {"berry", Color::FromBytes(182, 79, 134)},
    {"peach", Color::FromBytes(246, 160, 127)},
    {"lilac", Color::FromBytes(169, 139, 224)},
    {"sky", Color::FromBytes(111, 180, 232)},
    {"mint", Color::FromBytes(111, 202, 160)},
    {"gold", Color::FromBytes(233, 185, 73)},
}};
// Which shades each palette and the lipsticks offer, by index into kShades.
constexpr std::array<int, 6> kLipstickShades{0, 1, 2, 3, 4, 7};
// A swatch's index is its position in this list, not in kShades, so index 2 is peach here but
// berry among the lipsticks. The first entry of each palette is also the colour its brush starts
// with in AddToolHalf.
constexpr std::array<int, 6> kBlushShades{0, 1, 3, 2, 4, 7};
constexpr std::array<int, 6> kEyeShadeShades{4, 5, 6, 7, 0, 2};

// Centred on 2.5, the middle of a face, where the palette, the brush and the locks stand too.
constexpr std::array<float, 3> kLipstickX{1.2f, 2.5f, 3.8f};
constexpr float kLipstickY = -1.2f;
constexpr Vec3 kPaletteAt{2.5f, 0.6f, 0};
constexpr Vec3 kBrushAt{2.5f, -2.9f, 0};
constexpr Vec2 kPanGap{1.3f, 1.15f};

// Also mixed at one tenth into white for the paper, both in the book and on each leaf, so the two
// places must use the same mix to match.
constexpr Color kCover = Color::FromBytes(169, 139, 224);

// The order of the tools' pages.
constexpr std::array<BookItemType, kMakeUpPages> kToolPages{
    BookItemType::Lipstick, BookItemType::FaceBlush, BookItemType::EyeShades,
    BookItemType::EyeLashes, BookItemType::EyeLenses};

// ---- small builders -----------------------------------------------------------------------------

engine::SpritePtr Art(std::string_view name, int width, int height) {
  // The view is copied into a string first, since a literal and a string_view are not joined by
  // plus here.
  return engine::SpriteLibrary::Current().GetSized("makeup/" + std::string(name), width, height);
}

GameObject *Child(const std::string &name, Transform *parent, Vec3 position = {}) {
  GameObject *object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  return object;
}

engine::SpriteRenderer *AddSprite(GameObject &object, engine::SpritePtr sprite,
                                  Color color = Color::White()) {
  auto *renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->SetColor(color);
  return renderer;
}

GameObject *Picture(const std::string &name, Transform *parent, Vec3 at, engine::SpritePtr sprite,
                    Color color = Color::White()) {
  GameObject *object = Child(name, parent, at);
  AddSprite(*object, std::move(sprite), color);
  return object;
}

// Size and centre are in the object's own units, so a scale on the object stretches the box with
// it.
void AddCollider(GameObject &object, Vec2 size, Vec2 centre = {}) {
  auto *box = object.AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->offset = centre;
}

// Mirrors a right-face position when side is -1, for example (1.2, -1.2) to (-1.2, -1.2). It moves
// only the object given to it; pictures are not flipped, and offsets inside the object stay as
// they are.
Vec3 Side(Vec3 at, float side) { return {side * at.x, at.y, at.z}; }

// ---- lipsticks ----------------------------------------------------------------------------------

// The lipstick's origin is the middle of its case; the bullet's tip is as far above it as the
// tool keeps below the lips' layer, so the tip meets the lips when it is applied.
void AddLipstick(Transform *face, float side, int index, Vec3 at, bool isDefault) {
  // Two lookups: the tool's index picks from the offered shades, and that number picks the shade
  // itself. Index 5 gives 7, which is gold. The index must stay within 0 to 5.
  const Shade &shade = kShades[static_cast<size_t>(kLipstickShades[static_cast<size_t>(index)])];
  GameObject *lipstick = Child(ToolName(BookItemType::Lipstick, index), face, Side(at, side));
  Picture("Bullet", lipstick->transform(), {0, 0.62f, 0}, Art("lipstick_bullet", 60, 70),
          shade.color);
  Picture("Case", lipstick->transform(), {0, 0, 0}, Art("lipstick_case", 90, 100));
  // The cap shares the bullet's position and takes its shade moved 35% towards white, so a closed
  // lipstick still hints at its colour. The script gets its transform to handle it apart from the
  // case.
  GameObject *cap =
      Picture("Cap", lipstick->transform(), {0, 0.62f, 0}, Art("lipstick_cap", 84, 100),
              Color::Lerp(shade.color, Color::White(), 0.35f));
  // Reaches from 0.5 below the origin to 1.1 above it, so the lipstick can be grabbed by its case
  // or its cap.
  AddCollider(*lipstick, {0.95f, 1.6f}, {0, 0.3f});
  auto *tool = lipstick->AddComponent<game::LipstickDragScript>();
  tool->myItemIndex = index;
  // Each shade has a face picture of its own, so the tint stays white. The blush swatches differ:
  // they hand over a colour and no picture.
  tool->targetItemColor = Color::White();
  tool->targetSprite =
      engine::SpriteLibrary::Current().Get(std::string("dolls/face/lipstick_") + shade.name);
  tool->lipstickCap = cap->transform();
  tool->isDefaultLipstick = isDefault;
}

// firstIndex is 0 on the left face and 3 on the right, which keeps the indices unique across the
// spread. Only lipstick 0 is the default one. On the left face the mirrored x puts it nearest the
// spine.
void AddLipsticks(Transform *face, float side, int firstIndex) {
  for (int i = 0; i < 3; ++i)
    AddLipstick(face, side, firstIndex + i, {kLipstickX[static_cast<size_t>(i)], kLipstickY, 0},
                firstIndex == 0 && i == 0);
}

// ---- palettes and brushes -----------------------------------------------------------------------

template <class Swatch>
void AddPalette(Transform *face, float side, BookItemType kind, const std::array<int, 6> &shades) {
  // Swatch is the component put on each pan. Only the palette's place is mirrored; its pans keep
  // the same left-to-right order on either face.
  GameObject *palette = Picture("Palette", face, Side(kPaletteAt, side), Art("palette", 440, 320));
  for (int i = 0; i < 6; ++i) {
    const Shade &shade = kShades[static_cast<size_t>(shades[static_cast<size_t>(i)])];
    // Three columns and two rows around the palette's centre, filled from the top left. Pan 0 is
    // at (-1.3, 0.575) and pan 4 at (0, -0.575).
    const Vec3 at{(static_cast<float>(i % 3) - 1) * kPanGap.x, (i < 3 ? 0.5f : -0.5f) * kPanGap.y,
                  0};
    GameObject *pan =
        Picture(SwatchName(kind, i), palette->transform(), at, Art("pan", 100, 100), shade.color);
    Picture("Rim", pan->transform(), {}, Art("pan_rim", 100, 100));
    AddCollider(*pan, {1, 1});
    auto *swatch = pan->AddComponent<Swatch>();
    // Both swatch types take their colour through this field, the eye shades included.
    swatch->faceBlushColor = shade.color;
    // Resolved at compile time, so a swatch type without a targetSprite field still compiles. Eye
    // shades need the picture because each shade has its own.
    if constexpr (std::is_same_v<Swatch, game::EyeShadeColor>)
      swatch->targetSprite =
          engine::SpriteLibrary::Current().Get(std::string("dolls/face/eyeshade_") + shade.name);
    // The blush palette points a first-time player at its first colour.
    if constexpr (std::is_same_v<Swatch, game::FaceBlushColor>)
      if (i == 0)
        swatch->handTutorial =
            Picture("SwatchHint", pan->transform(), {0.3f, -0.75f, 0},
                    engine::SpriteLibrary::Current().GetSized("gameplay/pointing_hand", 100, 125));
  }
}

// The brush's origin is the foot of its handle; its tip is about two units above.
template <class Brush>
void AddBrush(Transform *face, float side, BookItemType kind, Color carried) {
  // Each brush page has a single brush, so its index is 0. The carried colour is what the tip
  // shows before any pan is touched.
  GameObject *brush = Child(ToolName(kind, 0), face, Side(kBrushAt, side));
  Picture("Handle", brush->transform(), {0, 0.95f, 0}, Art("brush", 60, 190));
  GameObject *tip =
      Picture("Tip", brush->transform(), {0, 1.95f, 0}, Art("brush_tip", 60, 78), carried);
  // The same tip picture in the same place, fully transparent at first. As a child of the tip it
  // follows the brush, and a second colour can be faded in over the first.
  GameObject *fresh =
      Picture("FreshTip", tip->transform(), {}, Art("brush_tip", 60, 78), carried.WithAlpha(0));
  // Covers the whole length from the handle's foot at 0 up to 2.4, so the brush can be picked up
  // anywhere along it.
  AddCollider(*brush, {0.8f, 2.4f}, {0, 1.2f});
  auto *tool = brush->AddComponent<Brush>();
  tool->targetItemColor = carried;
  // The names are easy to swap: myDefaultTipColor is the visible tip, and myTipColor is the
  // transparent one above it.
  tool->myDefaultTipColor = tip->GetComponent<engine::SpriteRenderer>();
  tool->myTipColor = fresh->GetComponent<engine::SpriteRenderer>();
}

// ---- lashes and lenses -------------------------------------------------------------------------

constexpr std::array<Vec3, 4> kEyeItemSlots{
    {{1.45f, 1.4f, 0}, {3.55f, 1.4f, 0}, {1.45f, -1.3f, 0}, {3.55f, -1.3f, 0}}};

// The picture the doll's layer takes, which the sticker shows too.
std::string EyeItemArt(BookItemType kind, int index) {
  // Lashes are numbered while lenses go by shade name, so lens 6 is "dolls/face/lenses_mint".
  // Lenses use kShades directly, without a list of offered shades, so their index must stay within
  // 0 to 7.
  if (kind == BookItemType::EyeLashes) return "makeup/lashes_" + std::to_string(index);
  return std::string("dolls/face/lenses_") + kShades[static_cast<size_t>(index)].name;
}

// Places four stickers, each inside a framed slot. firstIndex is 0 or 4, so the two faces together
// offer indices 0 to 7.
void AddEyeItems(Transform *face, float side, BookItemType kind, int firstIndex) {
  engine::SpriteLibrary &library = engine::SpriteLibrary::Current();
  for (int i = 0; i < 4; ++i) {
    const int index = firstIndex + i;
    GameObject *slot = Picture("Slot_" + std::to_string(index), face,
                               Side(kEyeItemSlots[static_cast<size_t>(i)], side),
                               library.GetSized("book/sticker_frame", 210, 170));
    const std::string art = EyeItemArt(kind, index);
    // The sticker hangs on its slot, so its small offset is not mirrored. The same art is fetched
    // twice, at a fixed sticker size here and without a size for the doll below.
    GameObject *sticker = Picture(ToolName(kind, index), slot->transform(), {0, -0.3f, 0},
                                  library.GetSized(art, 234, 153));
    AddCollider(*sticker, {2, 1.5f}, {0, 0.3f});
    auto *tool = sticker->AddComponent<game::EyeItemDragController>();
    tool->bookItemType = kind;
    tool->bookItemTypeMain = game::DefaultSlotOf(kind);
    tool->myItemIndex = index;
    tool->targetItemSprite = library.Get(art);
  }
}

// ---- locks --------------------------------------------------------------------------------------

// A lock over a whole face, listed with the face's side so the book shows it with that side.
void AddLock(game::Book::RotateBookPage &page, Transform *face, bool isFirstPage, int number,
             bool video) {
  // The number goes into the name along with the kind of lock, so a face holding both kinds has
  // two distinct objects, such as LevelLock_4 and VideoLock_4, in the same place.
  GameObject *lock = Child((video ? "VideoLock_" : "LevelLock_") + std::to_string(number), face,
                           Side({2.5f, 0, 0}, isFirstPage ? -1 : 1));
  AddSprite(*lock, Art("lock_panel", 460, 700), Color::White().WithAlpha(0.93f));
  Picture("Padlock", lock->transform(), {0, 0.5f, 0}, Art("padlock", 160, 190));
  if (video) {
    Picture("VideoBadge", lock->transform(), {0, -0.9f, 0},
            engine::SpriteLibrary::Current().GetSized("gameplay/video_badge", 120, 90));
  } else {
    // The level is shown by one digit picture, so it has to be a single figure. Level 12 would ask
    // for "book/digit_12".
    GameObject *pill =
        Picture("LevelPill", lock->transform(), {0, -0.9f, 0}, Art("level_pill", 220, 80));
    Picture(
        "Digit", pill->transform(), {0.35f, 0.02f, 0},
        engine::SpriteLibrary::Current().GetSized("book/digit_" + std::to_string(number), 32, 48));
  }
  // As large as the panel, so the lock takes up the whole face and not just its padlock.
  AddCollider(*lock, {4.6f, 7});
  GameObject *sparkles = Child("UnlockSparkles", lock->transform());
  // Does not play by itself; the script below holds it and decides when. All 30 particles come in
  // one burst, which the maximum just allows.
  auto *burst = sparkles->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
      .duration = 1,
      .looping = false,
      .playOnAwake = false,
      .rateOverTime = 0,
      .bursts = {{.time = 0, .count = 30}},
      .maxParticles = 30,
      .startLifetime = {0.6f, 1.1f},
      .startSpeed = {2, 4},
      .startSize = {0.15f, 0.35f},
      .startColor = Color::FromBytes(255, 236, 170),
      .shape = {.kind = engine::ParticleShape::Circle, .radius = 1.5f},
      .colorEnd = Color::FromBytes(255, 236, 170).WithAlpha(0),
      .sizeEnd = 0.5f,
      .gravity = 1,
      .sprite = "gameplay/sparkle",
      .sortingOrder = 90,
  });
  auto *script = lock->AddComponent<game::Book::MakeUpBookPageLockScript>();
  script->particles = burst;
  // For a video lock this is the number from LockDef's video field, not a level; isVideoUnlock
  // tells the two apart.
  script->myLevelIndexToUnlock = number;
  script->isFirstPage = isFirstPage;
  script->isVideoUnlock = video;
  (isFirstPage ? page.objectsFirstPage : page.objectsLastPage).emplace_back(lock);
}

// Both fields may be set, and the face then gets two locks, one over the other. The right halves
// of the last two pages are such cases.
struct LockDef {
  int level = 0; // 0: no level lock
  int video = 0; // 0: no video lock
};
// By tool page: the first half's lock and the second half's.
constexpr std::array<std::array<LockDef, 2>, kMakeUpPages> kLocks{{
    {{{}, {.video = 1}}},
    {{{}, {}}},
    {{{.level = 3}, {.level = 3}}},
    {{{.level = 4}, {.level = 4, .video = 4}}},
    {{{.level = 5}, {.level = 5, .video = 5}}},
}};

// ---- pages --------------------------------------------------------------------------------------

// One half of a tool page on a face; `second` is the half on the right face.
void AddToolHalf(game::Book::RotateBookPage &page, Transform *face, float side, BookItemType kind,
                 bool second) {
  // A tool page is split over two faces. Lipsticks and eye items put half their stock on each,
  // while blush and eye shades have the palette on the left and its brush on the right.
  switch (kind) {
  case BookItemType::Lipstick: AddLipsticks(face, side, second ? 3 : 0); break;
  case BookItemType::FaceBlush:
    if (second)
      AddBrush<game::FaceBlushDragController>(face, side, kind, kShades[0].color);
    else
      AddPalette<game::FaceBlushColor>(face, side, kind, kBlushShades);
    break;
  case BookItemType::EyeShades:
    if (second)
      AddBrush<game::EyeShadeDragController>(face, side, kind, kShades[4].color);
    else
      AddPalette<game::EyeShadeColor>(face, side, kind, kEyeShadeShades);
    break;
  case BookItemType::EyeLashes:
  case BookItemType::EyeLenses: AddEyeItems(face, side, kind, second ? 4 : 0); break;
  default: break;
  }
  // The kind must be one of kToolPages: any other gives the index past the last entry, and the
  // lookup in kLocks would run off its end.
  const size_t tool = static_cast<size_t>(std::find(kToolPages.begin(), kToolPages.end(), kind) -
                                          kToolPages.begin());
  const LockDef &lock = kLocks[tool][second ? 1 : 0];
  // Each half has its own locks because its face belongs to a different leaf from the other half.
  // A left half counts as the leaf's first page.
  if (lock.level > 0) AddLock(page, face, !second, lock.level, false);
  if (lock.video > 0) AddLock(page, face, !second, lock.video, true);
}

// Leaf `leaf`: its right face carries the second half of the previous tool page, its left face
// the first half of its own.
void BuildMakeUpPage(GameObject &root, int leaf) {
  // The stickers list is empty because the tools take the faces. This call must come first, since
  // the page component and both faces looked up below are made by it.
  book::BuildPage(root, {.number = leaf + 1,
                         .leaf = leaf,
                         .paper = Color::Lerp(Color::White(), kCover, 0.1f),
                         .stickers = {}});
  auto *page = root.GetComponentInChildren<game::Book::RotateBookPage>(true);
  Transform *leafTr = page->transform();
  const size_t own = static_cast<size_t>(leaf);
  // Adding the page count before taking one away keeps the unsigned value from wrapping. Leaf 0
  // gives (0 + 5 - 1) % 5 = 4, so its right face holds the second half of the lenses.
  const size_t previous = (own + kMakeUpPages - 1) % kMakeUpPages;
  // An open spread is thus made of two leaves: lipsticks 0 to 2 are on the left face of leaf 0,
  // and 3 to 5 on the right face of leaf 1.
  AddToolHalf(*page, leafTr->Find("RightFace"), 1, kToolPages[previous], true);
  AddToolHalf(*page, leafTr->Find("LeftFace"), -1, kToolPages[own], false);
}

// ---- the book -----------------------------------------------------------------------------------

engine::AnimatorControllerPtr BookOut(float restY) {
  // The keys are absolute heights, so the resting height has to be known when the clip is built.
  // The book lifts by 0.4 in the first quarter second, then drops to 11 below its rest at one
  // second. Only y is driven, which leaves x free.
  auto out = std::make_shared<engine::AnimationClip>("BookOut");
  out->AddTrack("", engine::AnimProperty::PositionY,
                {{0, restY}, {0.25f, restY + 0.4f}, {1, restY - 11}});
  auto controller = std::make_shared<engine::AnimatorController>();
  // Idle has no clip, so nothing holds the book's position until "BookOut" is called for.
  controller->AddState("Idle", nullptr)
      .AddState("BookOut", out)
      .AddTransition(engine::AnimatorController::kAnyState, "BookOut", "BookOut");
  return controller;
}

void BuildMakeUpBook(GameObject &root, std::vector<std::string> addresses) {
  root.SetName("MakeUpBook");
  const Color paper = Color::Lerp(Color::White(), kCover, 0.1f);
  // The clothing book's builder makes the frame, and the callback fills in leaf 0 directly. The
  // leaves' addresses are handed over with it.
  book::BuildClothingBook(root,
                          {.pageAddresses = std::move(addresses), .cover = kCover, .paper = paper},
                          [](GameObject &page) { BuildMakeUpPage(page, 0); });
  // Above the doll, whose legs it covers while she stands for makeup.
  root.GetComponent<engine::SortingGroup>()->sortingOrder = 30;
  Transform *book = root.transform()->Find("Book");
  // The resting place is read before the book is moved aside. Only x changes, so the height given
  // to BookOut is still right when the book slides back in.
  const Vec3 rest = book->localPosition();
  book->SetLocalPosition({kBookOffscreenX, rest.y, rest.z});
  book->gameObject()->AddComponent<engine::Animator>(BookOut(rest.y));
  Transform *motion = book->Find("BookMotion");
  auto *pages = root.GetComponentInChildren<game::Book::Pages>(true);
  pages->isMakeUpBook = true;

  // Hung on BookMotion so that it moves with the pages, and inactive until the page controller,
  // which gets its transform, shows it.
  GameObject *hint =
      Picture("LipstickHint", motion, {-3.7f, -0.2f, 0},
              engine::SpriteLibrary::Current().GetSized("gameplay/pointing_hand", 130, 162));
  hint->SetActive(false);
  pages->tutorialIndicatorTr = hint->transform();

  // An invisible sheet over the open book. It is a one-face panel stretched over both: 4.6 by 2.3
  // gives about 10.6 in width, and 7 by 1.12 about 7.8 in height. The activating script receives
  // it as canvasGroup, though it is a plain object.
  GameObject *cover =
      Picture("BookCover", motion, {}, Art("lock_panel", 460, 700), Color::White().WithAlpha(0));
  cover->transform()->SetLocalScale({2.3f, 1.12f, 1});
  AddCollider(*cover, {4.6f, 7});
  auto *activate = book->gameObject()->AddComponent<game::MakeUpBookActivate>();
  activate->canvasGroup = cover;
  activate->makeUpBookPageController = pages;
}

} // namespace

// The index counts within one kind, so names are unique only together with the kind. Builders and
// lookups should both go through this function to keep the format in one place.
std::string ToolName(BookItemType kind, int index) {
  return "Tool_" + std::string(game::BookItemTypeName(kind)) + "_" + std::to_string(index);
}

std::string SwatchName(BookItemType kind, int index) {
  return "Swatch_" + std::string(game::BookItemTypeName(kind)) + "_" + std::to_string(index);
}

// Registers the book under its own address and each leaf under one derived from it. The builders
// run later, so they capture the page list and the leaf number by value; a reference would outlive
// this call.
void RegisterMakeUpBook(engine::Assets &assets, std::string_view bookAddress) {
  const std::vector<std::string> pages = book::PageAddresses(bookAddress, kMakeUpPages);
  assets.RegisterTemplate(std::string(bookAddress),
                          [pages](GameObject &root) { BuildMakeUpBook(root, pages); });
  // Leaf 0 is registered as well, although the book also builds it directly, so that each address
  // in the list has a template behind it.
  for (int leaf = 0; leaf < kMakeUpPages; ++leaf)
    assets.RegisterTemplate(pages[static_cast<size_t>(leaf)],
                            [leaf](GameObject &root) { BuildMakeUpPage(root, leaf); });
}

} // namespace content::makeup
