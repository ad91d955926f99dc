// The clothing stickers of every book: which item sits where on which page, and the objects
// that carry them. The item index of a sticker (its catalogue record) counts through the book
// in the order its faces are seen when turning forward from the first spread: the left face of
// the first leaf, the right face of the second, its left face, and so on. The first leaf's right
// face lies under the title cover and the last leaf's left face faces it when the book comes
// round: both stay blank. Every face with stickers offers two different slots and every spread
// four, so three slots can be dressed from any of them; story books mix the colours, battle
// books dress in their theme colour.
//
// A sticker on a face:
//   Frame_<n>                    the patch it is peeled from (the lock badge goes here)
//   └ Sticker_<Kind>_<index>     SpriteRenderer, BoxCollider2D, BookItemScript
#pragma once

#include "game/state/book_item_type.h"
#include "game/state/current_data_script.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace game {
class GameManager;
}

namespace content::book {

inline constexpr int kStickersPerFace = 2;
// Leaves per book: the faces between the two blank ones carry the catalogue's 16 stickers.
inline constexpr int kLeavesPerBook = 5;

struct StickerDef {
  game::BookItemType kind = game::BookItemType::TopsSmall;
  int index = 0;             // myItemIndex
  std::string stickerSprite; // the page's picture
  std::string wornSprite;    // what the doll wears
};

// The stickers of one leaf of a book (shelf and position on it), face by face.
struct LeafStickers {
  std::vector<StickerDef> right, left;
};
LeafStickers StickersOfLeaf(game::BookShelf shelf, int book, int leaf);

// "Sticker_TopsLarge_3".
std::string StickerName(const StickerDef &sticker);

// Adds a face's stickers; `side` is 1 for the right face and -1 for the left one (its
// coordinates are mirrored, see clothing_book.h).
void AddStickers(engine::Transform *face, float side, std::span<const StickerDef> stickers);

// The level controller's lock badges, as inactive world objects of the scene: a video badge,
// and a coin badge showing the price of 100. Each has its picture as the first child, at the
// frame's top corner.
void AddLockBadgeTemplates(game::GameManager &gm);

} // namespace content::book
