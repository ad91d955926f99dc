// Index: which item goes where · the objects
#include "content/book/sticker_pages.h"

#include "content/wardrobe/wardrobe_table.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/book/book_item_script.h"
#include "game/book/sticker_drop.h"
#include "game/story/game_manager.h"

#include <algorithm>
#include <array>

namespace content::book {

namespace {

using game::BookItemType;
using K = BookItemType;

// ---- which item goes where ----------------------------------------------------------------------

// The four places of a leaf, each drawing from its own group of kinds: a right face carries
// something for the body and something for the legs (places 0 and 1), a left face something for
// the feet and an accessory (2 and 3), so the spread that shows a left face and the next right
// face offers four slots.
constexpr std::array<K, 7> kTops{K::TopsSmall, K::OnePieceDress, K::Shirt,    K::TopsLarge,
                                 K::Jacket,    K::Coat,          K::InnerVest};
constexpr std::array<K, 2> kBottoms{K::Pants, K::Short};
constexpr std::array<K, 2> kFeet{K::Shoes, K::Socks};
constexpr std::array<K, 8> kAccessories{K::Hair,     K::Glasses,    K::Bag,   K::Hat,
                                        K::EarMuffs, K::SkateBoard, K::Wings, K::Vail};

template <size_t N> K Pick(const std::array<K, N> &group, int turn) {
  return group[static_cast<size_t>(turn) % N];
}

K KindAt(int book, int leaf, int place) {
  const int turn = book * 3 + leaf;
  switch (place) {
  case 0: return Pick(kTops, turn);
  case 1: return Pick(kBottoms, turn + book);
  case 2: return Pick(kFeet, turn);
  default: return Pick(kAccessories, book * 5 + leaf);
  }
}

const wardrobe::WardrobeItem *ItemFor(game::BookShelf shelf, int book, K kind, int index) {
  std::vector<const wardrobe::WardrobeItem *> items = wardrobe::ItemsOfKind(kind);
  if (shelf == game::BookShelf::Battle) {
    const std::string_view colour = wardrobe::BattleThemeColour(book);
    std::vector<const wardrobe::WardrobeItem *> themed;
    std::copy_if(items.begin(), items.end(), std::back_inserter(themed),
                 [colour](const wardrobe::WardrobeItem *item) { return item->colour == colour; });
    // Hair has colours of its own; a theme it lacks keeps the whole range.
    if (!themed.empty()) items = std::move(themed);
  }
  if (items.empty()) return nullptr;
  return items[static_cast<size_t>(book * 7 + index * 5) % items.size()];
}

// ---- the objects --------------------------------------------------------------------------------

// Right-face coordinates of the two places, staggered clear of the corner doodle and the page
// number; the left face mirrors them.
constexpr std::array<engine::Vec3, kStickersPerFace> kPlaces{{{2.05f, 1.65f}, {2.7f, -1.65f}}};
constexpr engine::Vec2 kFramePixels{260, 300};
constexpr engine::Vec2 kStickerBox{230, 270}; // the picture fits inside, keeping its shape

engine::SpritePtr StickerArt(const std::string &name) {
  engine::SpriteLibrary &library = engine::SpriteLibrary::Current();
  const engine::SpritePtr natural = library.Get(name);
  if (!natural || natural->width <= 0 || natural->height <= 0) return natural;
  const float fit = std::min(kStickerBox.x / static_cast<float>(natural->width),
                             kStickerBox.y / static_cast<float>(natural->height));
  return library.GetSized(name, static_cast<int>(static_cast<float>(natural->width) * fit),
                          static_cast<int>(static_cast<float>(natural->height) * fit));
}

} // namespace

LeafStickers StickersOfLeaf(game::BookShelf shelf, int book, int leaf) {
  // Faces in the order they are seen: 0 is the first leaf's left face, 1 the second leaf's
  // right face, and so on; the blank faces have none.
  const bool rightBlank = leaf == 0, leftBlank = leaf == kLeavesPerBook - 1;
  const auto face = [&](bool right) {
    std::vector<StickerDef> stickers;
    if (right ? rightBlank : leftBlank) return stickers;
    const int seen = right ? 2 * leaf - 1 : 2 * leaf;
    for (int i = 0; i < kStickersPerFace; ++i) {
      const int index = seen * kStickersPerFace + i;
      const K kind = KindAt(book, leaf, (right ? 0 : kStickersPerFace) + i);
      const wardrobe::WardrobeItem *item = ItemFor(shelf, book, kind, index);
      stickers.push_back({.kind = kind,
                          .index = index,
                          .stickerSprite = item ? item->stickerSprite : std::string(),
                          .wornSprite = item ? item->wornSprite : std::string()});
    }
    return stickers;
  };
  return {.right = face(true), .left = face(false)};
}

std::string StickerName(const StickerDef &sticker) {
  return "Sticker_" + std::string(game::BookItemTypeName(sticker.kind)) + "_" +
         std::to_string(sticker.index);
}

void AddStickers(engine::Transform *face, float side, std::span<const StickerDef> stickers) {
  engine::SpriteLibrary &library = engine::SpriteLibrary::Current();
  const engine::SpritePtr patch = library.GetSized(
      "book/sticker_frame", static_cast<int>(kFramePixels.x), static_cast<int>(kFramePixels.y));
  for (size_t i = 0; i < stickers.size() && i < kPlaces.size(); ++i) {
    const StickerDef &def = stickers[i];
    engine::GameObject *frame =
        engine::GameObject::Create("Frame_" + std::to_string(def.index), face);
    frame->transform()->SetLocalPosition({side * kPlaces[i].x, kPlaces[i].y, 0});
    frame->AddComponent<engine::SpriteRenderer>()->sprite = patch;

    engine::GameObject *sticker = engine::GameObject::Create(StickerName(def), frame->transform());
    auto *picture = sticker->AddComponent<engine::SpriteRenderer>();
    picture->sprite = StickerArt(def.stickerSprite);
    auto *collider = sticker->AddComponent<engine::BoxCollider2D>();
    collider->size = picture->sprite ? picture->sprite->WorldSize()
                                     : engine::Vec2{kStickerBox.x / 100, kStickerBox.y / 100};
    auto *item = sticker->AddComponent<game::BookItemScript>();
    item->bookItemType = def.kind;
    item->bookItemTypeMain = game::DefaultSlotOf(def.kind);
    item->myItemIndex = def.index;
    item->targetItemSprite = def.wornSprite.empty() ? nullptr : library.Get(def.wornSprite);
    if (def.kind == BookItemType::Shoes) item->applyRadius = game::kShoesDropRadius;
  }
}

void AddLockBadgeTemplates(game::GameManager &gm) {
  engine::SpriteLibrary &library = engine::SpriteLibrary::Current();
  engine::GameObject *holder = engine::GameObject::Create("LockBadgeTemplates");
  holder->SetActive(false);
  const engine::Vec3 corner{0.8f, 1.2f, 0};

  engine::GameObject *video = engine::GameObject::Create("VideoBadge", holder->transform());
  engine::GameObject *videoIcon = engine::GameObject::Create("Icon", video->transform());
  videoIcon->transform()->SetLocalPosition(corner);
  videoIcon->AddComponent<engine::SpriteRenderer>()->sprite =
      library.GetSized("gameplay/video_badge", 120, 90);
  gm.videoBadgeTemplate = video;

  engine::GameObject *coin = engine::GameObject::Create("CoinBadge", holder->transform());
  engine::GameObject *coinIcon = engine::GameObject::Create("Coin", coin->transform());
  coinIcon->transform()->SetLocalPosition(corner);
  coinIcon->AddComponent<engine::SpriteRenderer>()->sprite =
      library.GetSized("gameplay/coin", 70, 70);
  // The controller writes the price into the label; a UI text does not draw in the book's
  // world, so the price shows in the book's digits beside it (every coin lock costs 100).
  engine::GameObject *count = engine::GameObject::Create("Count", coinIcon->transform());
  count->AddComponent<engine::ui::Text>()->text = "0";
  const std::string price = "100";
  for (size_t i = 0; i < price.size(); ++i) {
    engine::GameObject *digit = engine::GameObject::Create("Digit", count->transform());
    digit->transform()->SetLocalPosition({-1.05f + 0.3f * static_cast<float>(i), 0, 0});
    digit->AddComponent<engine::SpriteRenderer>()->sprite =
        library.GetSized(std::string("book/digit_") + price[i], 32, 48);
  }
  gm.coinBadgeTemplate = coin;
}

} // namespace content::book
