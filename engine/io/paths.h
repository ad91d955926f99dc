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
};

} // namespace engine
