// Where the game keeps what it persists (preference store, book files, analytics log). Main
// thread only.
#pragma once

#include <filesystem>

namespace engine {

class Paths {
public:
  // Before anything is persisted; a fresh directory is a fresh install.
  static void SetDataDir(std::filesystem::path dir);
  // The data directory (DefaultDataDir() unless set), created on first use.
  static const std::filesystem::path &DataDir();
  // $XDG_DATA_HOME/stickerbook, else ~/.local/share/stickerbook.
  static std::filesystem::path DefaultDataDir();
  // Whether `file` (after following links) is, or would be, one of the files the game keeps in
  // `dataDir`: the preference store, the analytics log, a book's .json file, a kept-aside or
  // temporary copy. Tools must not write over those (a trace over prefs.json empties them).
  static bool IsKeptFile(const std::filesystem::path &file, const std::filesystem::path &dataDir);
};

} // namespace engine
