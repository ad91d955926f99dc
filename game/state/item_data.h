// A book's item catalogue: one lock record per sticker, indexed by the sticker's item index.
// The same JSON form is the authored catalogue (a settings asset) and the book's data file in the
// data directory: {"bookItemData":[{"lockType":0},{"lockType":2},...]}. Files written by any
// version of the game must stay readable, so the form never grows a version or another member.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class LockType : int { Free = 0, RewardBased = 1, CoinBased = 2 };

struct BookItemData {
  LockType lockType = LockType::Free;
};

// Shared by the book template and every copy of it: the sticker items unlock in place, and the
// data file is written from the same object.
struct ItemDataSO {
  std::vector<BookItemData> bookItemData;
  // The number of stickers the book draws (one per catalogue entry).
  int StickerCount() const { return static_cast<int>(bookItemData.size()); }
};

// The JSON text of the catalogue (compact, one line).
std::string ItemDataToJson(const ItemDataSO &catalogue);

// Reads a whole catalogue text. Nothing (with `error` saying why) for text that is not JSON, a
// top level that is not an object, or a "bookItemData" that is not an array of objects each with
// an integer "lockType" of 0 to 2. A text without "bookItemData" is usable and changes nothing
// (hasItems false).
struct ParsedItemData {
  ItemDataSO catalogue;
  bool hasItems = false; // the text had "bookItemData"; without it nothing is to be applied
};
std::optional<ParsedItemData> ParseItemData(std::string_view text, std::string *error = nullptr);

// Applies a saved catalogue text over `catalogue` all at once or not at all: unusable text (see
// ParseItemData) leaves it as it was and says why. A saved list of another length than the book's
// (a content update added or removed stickers) overwrites the entries both have, so the unlocks
// of the stickers that still exist are kept; entries only the book has keep their authored lock.
bool ApplyItemData(ItemDataSO &catalogue, std::string_view text, std::string *error = nullptr);

// The authored catalogue at a settings resource path ("Books/Story/Level4"), through the App's
// assets. A missing or unusable asset is logged and gives an empty catalogue (every sticker then
// reads as free).
std::shared_ptr<ItemDataSO> LoadItemCatalogue(std::string_view resourcePath);

} // namespace game
