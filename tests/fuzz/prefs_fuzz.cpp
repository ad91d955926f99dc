// The preference store's reader. Any bytes as prefs.json load without a crash or a hang, what the
// store keeps of them survives its own save and load unchanged, and the purchase journal kept in
// it reads as entries that write back as themselves.
#include "engine/io/prefs.h"
#include "engine/io/safe_file.h"
#include "fuzz_support.h"
#include "game/state/unlock_journal.h"

#include <cstdint>
#include <fstream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::filesystem::path dir = fuzz::ScratchDir() / "prefs";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "prefs.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));

  std::string first, second;
  {
    engine::PrefsStore store(file);
    for (const auto &entry : game::UnlockJournal::Entries()) {
      const auto back = game::UnlockJournal::Parse(game::UnlockJournal::Format({entry}));
      fuzz::Require(back && *back == entry, "a journal entry writes back as itself");
    }
    fuzz::Require(store.Save(), "a loaded store saves");
    first = engine::ReadFile(file).value_or("<unreadable>");
  }
  {
    engine::PrefsStore store(file);
    fuzz::Require(store.Save(), "a reloaded store saves");
    second = engine::ReadFile(file).value_or("<unreadable>");
  }
  fuzz::Require(first == second, "a saved store reads back as it was saved");
  return 0;
}
