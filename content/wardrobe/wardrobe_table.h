// The wardrobe: every item a clothing book can offer, by kind, each with the sprite of its
// sticker and the sprite the doll wears (cropped to the layer's box, so it lines up with the
// body with no offset). Read from wardrobe/wardrobe.json, which make_doll_art.py writes with the
// pictures; loaded once per process.
//
//   for (const WardrobeItem *item : ItemsOfKind(BookItemType::Shoes)) ...
//   const WardrobeItem *dress = FindItem("OnePieceDress_gown_pink");
//   auto red = ItemsOfColour(BattleThemeColour(6)); // the red battle book's choice
#pragma once

#include "game/state/book_item_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace content::wardrobe {

struct WardrobeItem {
  std::string id;            // "<kind>_<shape>_<colour>": "TopsSmall_blouse_pink"
  game::BookItemType kind;   // the sticker's bookItemType
  std::string shape, colour; // "blouse", "pink"
  std::string stickerSprite; // "wardrobe/TopsSmall/blouse_pink_sticker": the page's picture
  std::string wornSprite;    // "wardrobe/TopsSmall/blouse_pink": targetItemSprite
};

// Every item, kinds in table order and within a kind by shape, then colour.
const std::vector<WardrobeItem> &Items();
std::vector<const WardrobeItem *> ItemsOfKind(game::BookItemType kind);
// The items of one colour, every kind (hair has its own colours: black, brown, golden, white,
// pink, lilac; the disgusting dress comes in mud, slime and trash).
std::vector<const WardrobeItem *> ItemsOfColour(std::string_view colour);
const WardrobeItem *FindItem(std::string_view id); // nullptr when unknown
// The kinds the wardrobe holds, in table order.
std::vector<game::BookItemType> Kinds();

// The special dresses of the video reward: whole looks with their hairdo, on the doll's full
// canvas (ModelScript.specialDress). Their kind reads TopsLarge and means nothing.
const std::vector<WardrobeItem> &SpecialDresses();

// The clothes' colours, in the order of the battle theme colours (Black 0 … Yellow 8).
inline constexpr std::string_view kThemeColours[] = {"black",  "blue", "green", "orange", "pink",
                                                     "purple", "red",  "white", "yellow"};
inline constexpr std::string_view BattleThemeColour(int index) {
  return index >= 0 && index < 9 ? kThemeColours[index] : std::string_view{};
}

} // namespace content::wardrobe
