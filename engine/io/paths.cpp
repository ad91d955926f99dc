#include "engine/io/paths.h"

#include "engine/core/log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {
struct DataDirState {
  std::filesystem::path dir;
  bool chosen = false;
  bool prepared = false; // creation was tried; a failure is logged once, then writes report it
};
DataDirState &State() {
  static DataDirState state;
  return state;
}

std::filesystem::path HomeDir() {
  if (const char *home = std::getenv("HOME"); home && *home) return home;
  // A service started without a login environment still has a passwd entry.
  if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}
} // namespace

void Paths::SetDataDir(std::filesystem::path dir) {
  DataDirState &state = State();
  state.dir = std::move(dir);
  state.chosen = true;
  state.prepared = false;
}

const std::filesystem::path &Paths::DataDir() {
  DataDirState &state = State();
  if (!state.chosen) SetDataDir(DefaultDataDir());
  if (!state.prepared) {
    state.prepared = true;
    std::error_code ec;
    std::filesystem::create_directories(state.dir, ec);
    if (ec)
      Log::Error("Couldn't create the data directory " + state.dir.string() + ": " + ec.message());
  }
  return state.dir;
}

std::filesystem::path Paths::DefaultDataDir() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "stickerbook";
  return HomeDir() / ".local" / "share" / "stickerbook";
}

bool Paths::IsKeptFile(const std::filesystem::path &file, const std::filesystem::path &dataDir) {
  std::error_code ec;
  // A link whose target does not exist yet still leads there once written through.
  std::filesystem::path target = file;
  for (int hop = 0; hop < 40 && std::filesystem::is_symlink(target, ec); ++hop) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
  if (ec) return false;
  const std::filesystem::path dir = std::filesystem::weakly_canonical(dataDir, ec);
  if (ec || resolved.parent_path() != dir) return false;
  const std::string name = resolved.filename().string();
  // The preference store and the books are .json; the analytics log is the one .jsonl.
  return name == "analytics.jsonl" || resolved.extension() == ".json" ||
         name.find(".corrupt-") != std::string::npos || name.find(".tmp-") != std::string::npos;
}

} // namespace engine
