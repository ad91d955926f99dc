// The kill harness's judge of a data directory after a kill or a restart (tests/kill/run.sh).
// Every file the game keeps must load: the preferences, each book file, each line of the
// analytics log; none may have been set aside as unusable. Progress is compared with the state
// the previous check wrote: the level state never goes back and an unlocked sticker never locks
// again, and coins plus 100 per sticker bought never grow (nothing doubled); with --purchases they
// never shrink either (no purchase left half done).
//
// usage: kill_check DATA_DIR --book FILE=AUTHORED [--previous STATE] --write STATE
//                   [--purchases] [--no-temporaries]
#include "engine/io/json.h"
#include "engine/io/safe_file.h"
#include "game/state/item_data.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kStickerPrice = 100;

struct State {
  long level = 0;
  long coins = 0;
  std::set<int> bought; // coin-locked stickers of the checked book that are free now
  long value = 0;       // coins + the price of every sticker bought
};

std::vector<std::string> problems;
void Problem(std::string text) { problems.push_back(std::move(text)); }

std::optional<nlohmann::json> LoadJson(const fs::path &file) {
  std::string error;
  const auto text = engine::ReadFile(file, &error);
  if (!text) return Problem(file.filename().string() + " can't be read: " + error), std::nullopt;
  auto json = engine::ParseJson(*text, &error);
  if (!json) Problem(file.filename().string() + " does not load: " + error);
  return json;
}

std::optional<game::ItemDataSO> LoadBook(const fs::path &file) {
  std::string error;
  const auto text = engine::ReadFile(file, &error);
  if (!text) return Problem(file.filename().string() + " can't be read: " + error), std::nullopt;
  auto parsed = game::ParseItemData(*text, &error);
  if (!parsed) return Problem(file.filename().string() + " does not load: " + error), std::nullopt;
  return parsed->catalogue;
}

State Read(const fs::path &dir, const fs::path &bookFile, const fs::path &authoredFile,
           bool noTemporaries) {
  State state;
  for (const auto &entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) Problem("the game set " + name + " aside");
    if (noTemporaries && name.find(".tmp-") != std::string::npos)
      Problem("a restart left the temporary " + name);
    const bool book = name.starts_with("StoryBookData_") || name.starts_with("BattleBookData_");
    if (entry.path().extension() == ".json")
      book ? void(LoadBook(entry.path())) : void(LoadJson(entry.path()));
  }
  if (fs::exists(dir / "prefs.json"))
    if (const auto prefs = LoadJson(dir / "prefs.json")) {
      const auto ints = prefs->value("ints", nlohmann::json::object());
      state.level = ints.value("CurrentLevelState", 0L);
      state.coins = ints.value("Coins", 0L);
    }
  std::ifstream analytics(dir / "analytics.jsonl");
  int lineNumber = 0;
  for (std::string line; std::getline(analytics, line);) {
    ++lineNumber;
    const auto record = engine::ParseJson(line);
    if (!record || !record->is_object())
      Problem("analytics.jsonl line " + std::to_string(lineNumber) + " is torn: " + line);
  }

  const auto authored = LoadBook(authoredFile);
  const auto saved = fs::exists(dir / bookFile) ? LoadBook(dir / bookFile) : authored;
  if (authored && saved)
    for (size_t i = 0; i < authored->bookItemData.size() && i < saved->bookItemData.size(); ++i)
      if (authored->bookItemData[i].lockType == game::LockType::CoinBased &&
          saved->bookItemData[i].lockType == game::LockType::Free)
        state.bought.insert(static_cast<int>(i));
  state.value = state.coins + kStickerPrice * static_cast<long>(state.bought.size());
  return state;
}

std::string Describe(const State &s) {
  std::string bought;
  for (int i : s.bought) bought += " " + std::to_string(i);
  return "level " + std::to_string(s.level) + ", coins " + std::to_string(s.coins) + ", bought [" +
         bought + " ], value " + std::to_string(s.value);
}

void Write(const fs::path &file, const State &s) {
  std::ofstream out(file);
  out << s.level << ' ' << s.coins << ' ' << s.value << ' ' << s.bought.size();
  for (int i : s.bought) out << ' ' << i;
  out << '\n';
}

std::optional<State> ReadState(const fs::path &file) {
  std::ifstream in(file);
  State s;
  size_t count = 0;
  if (!(in >> s.level >> s.coins >> s.value >> count)) return std::nullopt;
  for (size_t i = 0, index = 0; i < count && in >> index; ++i) s.bought.insert(int(index));
  return s;
}

} // namespace

int main(int argc, char **argv) {
  fs::path dir, previousFile, writeFile, bookFile, authoredFile;
  bool purchases = false, noTemporaries = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--previous")
      previousFile = value();
    else if (arg == "--write")
      writeFile = value();
    else if (arg == "--purchases")
      purchases = true;
    else if (arg == "--no-temporaries")
      noTemporaries = true;
    else if (arg == "--book") {
      const std::string pair = value();
      const size_t eq = pair.find('=');
      bookFile = pair.substr(0, eq);
      authoredFile = eq == std::string::npos ? "" : pair.substr(eq + 1);
    } else
      dir = arg;
  }
  if (dir.empty() || writeFile.empty() || authoredFile.empty()) {
    std::fputs("usage: kill_check DATA_DIR --book FILE=AUTHORED [--previous STATE] --write STATE "
               "[--purchases] [--no-temporaries]\n",
               stderr);
    return 2;
  }
  const State now = Read(dir, bookFile, authoredFile, noTemporaries);
  if (!previousFile.empty()) {
    const auto before = ReadState(previousFile);
    if (!before)
      Problem("no previous state in " + previousFile.string());
    else {
      if (now.level < before->level) Problem("the level state went back");
      for (int i : before->bought)
        if (!now.bought.contains(i)) Problem("sticker " + std::to_string(i) + " locked again");
      // Doubling is a fault of any build; a loss is the half-done purchase that --purchases
      // holds the build to.
      if (now.value > before->value || (purchases && now.value < before->value))
        Problem(std::string(now.value < before->value ? "coins or a sticker were lost"
                                                      : "coins or a sticker were doubled") +
                " (was " + Describe(*before) + ")");
      // The value every purchase must keep is the first check's, carried along.
      State carried = now;
      carried.value = before->value;
      Write(writeFile, carried);
    }
  } else {
    Write(writeFile, now);
  }
  for (const std::string &p : problems) std::fprintf(stderr, "kill_check: %s\n", p.c_str());
  std::fprintf(stderr, "kill_check: %s\n", Describe(now).c_str());
  return problems.empty() ? 0 : 1;
}
