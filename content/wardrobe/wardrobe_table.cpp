/*
 * Reads the wardrobe file into two lists, ordinary items and special dresses, and answers lookups
 * over them. The first query loads both through TheTables, and the selecting functions then scan
 * the ordinary items in file order; special dresses are reached only through SpecialDresses.
 * Returned pointers refer into these lists, which stay unchanged until the program ends.
 */
#include "content/wardrobe/wardrobe_table.h"

#include "content/dolls/content_json.h"
#include "engine/core/log.h"

namespace content::wardrobe {

namespace {

// An absent member becomes an empty string, and the kind is the caller's choice, not read from the
// item.
WardrobeItem ItemOf(const nlohmann::json &item, game::BookItemType kind) {
  return {.id = item.value("id", ""),
          .kind = kind,
          .shape = item.value("shape", ""),
          .colour = item.value("colour", ""),
          .stickerSprite = item.value("sticker", ""),
          .wornSprite = item.value("worn", "")};
}

struct Tables {
  std::vector<WardrobeItem> items, special;
};

Tables Load() {
  Tables tables;
  std::vector<WardrobeItem> &items = tables.items;
  const auto json = content::dolls::ReadContentObject("wardrobe/wardrobe.json", "Wardrobe");
  if (!json) return tables;
  // Read before the kinds, so a file with no usable "kinds" array still yields its special
  // dresses.
  if (const auto special = json->find("special"); special != json->end() && special->is_array())
    for (const auto &item : *special)
      tables.special.push_back(ItemOf(item, game::BookItemType::TopsLarge));
  const auto kinds = json->find("kinds");
  if (kinds == json->end() || !kinds->is_array()) return tables;
  for (const auto &kind : *kinds) {
    const auto type = game::BookItemTypeFromName(kind.value("kind", ""));
    if (!type) {
      engine::Log::Error("[Wardrobe] unknown kind " + kind.value("kind", "") + " skipped");
      // Only this group is lost; the later kinds are still read.
      continue;
    }
    const auto list = kind.find("items");
    if (list == kind.end() || !list->is_array()) continue;
    for (const auto &item : *list) items.push_back(ItemOf(item, *type));
  }
  return tables;
}

const Tables &TheTables() {
  // A function-local static is initialised once, so a file that could not be read leaves empty
  // tables and is not tried again.
  static const Tables tables = Load();
  return tables;
}

template <class Keep> std::vector<const WardrobeItem *> Select(Keep keep) {
  std::vector<const WardrobeItem *> out;
  for (const WardrobeItem &item : Items())
    if (keep(item)) out.push_back(&item);
  return out;
}

} // namespace

const std::vector<WardrobeItem> &Items() { return TheTables().items; }

const std::vector<WardrobeItem> &SpecialDresses() { return TheTables().special; }

std::vector<const WardrobeItem *> ItemsOfKind(game::BookItemType kind) {
  return Select([kind](const WardrobeItem &item) { return item.kind == kind; });
}

std::vector<const WardrobeItem *> ItemsOfColour(std::string_view colour) {
  return Select([colour](const WardrobeItem &item) { return item.colour == colour; });
}

const WardrobeItem *FindItem(std::string_view id) {
  for (const WardrobeItem &item : Items())
    if (item.id == id) return &item;
  return nullptr;
}

std::vector<game::BookItemType> Kinds() {
  std::vector<game::BookItemType> kinds;
  // Compares with the last kind only, which suffices while each kind's items are adjacent: shoes,
  // shoes, tops gives shoes, tops.
  for (const WardrobeItem &item : Items())
    if (kinds.empty() || kinds.back() != item.kind) kinds.push_back(item.kind);
  return kinds;
}

} // namespace content::wardrobe
