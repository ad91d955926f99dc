// The books' data files. Any text applies to a catalogue whole or not at all, never changes the
// book's length, and leaves a catalogue whose own file applies back to the same locks.
#include "fuzz_support.h"
#include "game/state/item_data.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  // The first byte shapes the book: its length and its authored locks.
  game::ItemDataSO catalogue;
  for (int i = 0; i < data[0] % 24; ++i)
    catalogue.bookItemData.push_back({static_cast<game::LockType>((data[0] + i) % 3)});
  const std::string before = game::ItemDataToJson(catalogue);
  const size_t length = catalogue.bookItemData.size();
  const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

  std::string error;
  const bool applied = game::ApplyItemData(catalogue, text, &error);
  fuzz::Require(applied == error.empty(), "a refusal says why, and only a refusal");
  fuzz::Require(applied || game::ItemDataToJson(catalogue) == before,
                "a refused text leaves the catalogue as it was");
  fuzz::Require(catalogue.bookItemData.size() == length, "a file never changes the book's length");
  game::ItemDataSO again = catalogue;
  fuzz::Require(game::ApplyItemData(again, game::ItemDataToJson(catalogue)) &&
                    game::ItemDataToJson(again) == game::ItemDataToJson(catalogue),
                "a catalogue's own file applies back to the same locks");
  return 0;
}
