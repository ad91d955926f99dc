/*
 * Converts lock lists to and from JSON and merges saved locks into an authored list. Raw text and
 * already parsed settings both end in FromJson, so they pass the same checks, and one bad entry
 * rejects the whole list. ApplyItemData touches the caller's catalogue only after parsing has
 * succeeded, which makes it all or nothing. Failures travel as an empty result plus an optional
 * error text; LoadItemCatalogue logs its own.
 */
#include "game/state/item_data.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/json.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char *kItems = "bookItemData";
constexpr const char *kLock = "lockType";

std::nullopt_t Fail(std::string *error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

// The lock of one element, or nothing when it is not an object with an integer 0…2.
std::optional<LockType> LockOf(const nlohmann::json &element) {
  if (!element.is_object()) return std::nullopt;
  const auto it = element.find(kLock);
  // The type is tested before the get, which would cut 1.5 down to 1 and throw on a string.
  // Reading 64 bits keeps 4294967297 from wrapping to 1 ahead of the range test.
  if (it == element.end() || !it->is_number_integer()) return std::nullopt;
  const auto value = it->get<std::int64_t>();
  if (value < 0 || value > 2) return std::nullopt;
  return static_cast<LockType>(value);
}

std::optional<ParsedItemData> FromJson(const nlohmann::json &json, std::string *error) {
  if (!json.is_object()) return Fail(error, "the text is not a JSON object");
  ParsedItemData parsed;
  const auto items = json.find(kItems);
  if (items == json.end()) return parsed;
  if (!items->is_array()) return Fail(error, "\"bookItemData\" is not an array");
  parsed.hasItems = true;
  parsed.catalogue.bookItemData.reserve(items->size());
  for (size_t i = 0; i < items->size(); ++i) {
    const auto lock = LockOf((*items)[i]);
    if (!lock)
      return Fail(error, "entry " + std::to_string(i) + " has no \"lockType\" of 0, 1 or 2");
    parsed.catalogue.bookItemData.push_back({*lock});
  }
  return parsed;
}
} // namespace

std::string ItemDataToJson(const ItemDataSO &catalogue) {
  nlohmann::json items = nlohmann::json::array();
  for (const BookItemData &item : catalogue.bookItemData)
    items.push_back({{kLock, static_cast<int>(item.lockType)}});
  return nlohmann::json{{kItems, std::move(items)}}.dump();
}

std::optional<ParsedItemData> ParseItemData(std::string_view text, std::string *error) {
  std::string parseError;
  const auto json = engine::ParseJson(text, &parseError);
  if (!json) return Fail(error, parseError);
  return FromJson(*json, error);
}

bool ApplyItemData(ItemDataSO &catalogue, std::string_view text, std::string *error) {
  auto parsed = ParseItemData(text, error);
  if (!parsed) return false;
  if (!parsed->hasItems) return true;
  const auto &saved = parsed->catalogue.bookItemData;
  // With 5 saved locks and 7 in the book, entries 0 to 4 are overwritten and 5 and 6 keep theirs;
  // with 7 saved and 5 in the book, the last two saved locks are ignored.
  const size_t both = std::min(saved.size(), catalogue.bookItemData.size());
  std::copy_n(saved.begin(), both, catalogue.bookItemData.begin());
  return true;
}

std::shared_ptr<ItemDataSO> LoadItemCatalogue(std::string_view resourcePath) {
  auto catalogue = std::make_shared<ItemDataSO>();
  const auto json = engine::Assets::Current().LoadSettings(resourcePath);
  if (!json) return catalogue; // LoadSettings has said why
  std::string error;
  auto parsed = FromJson(*json, &error);
  if (!parsed) {
    engine::Log::Error("[ItemDataSO] Catalogue '" + std::string(resourcePath) +
                       "' is unusable: " + error);
    return catalogue;
  }
  // An asset without "bookItemData" gets here too, with an empty list and no log line.
  catalogue->bookItemData = std::move(parsed->catalogue.bookItemData);
  return catalogue;
}

} // namespace game
