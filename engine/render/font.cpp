/*
 * Finds a DejaVu Sans face by trying the folder from the environment, then two system folders, and
 * returns the first path that is a regular file. When none is, it logs once per face and returns
 * the path in the first folder tried.
 */
#include "engine/render/font.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

std::filesystem::path DefaultFontPath(bool bold) {
  const char *file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::filesystem::path> folders;
  if (const char *dir = std::getenv("STICKERBOOK_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
  folders.emplace_back("/usr/share/fonts/truetype/dejavu");
  folders.emplace_back("/usr/local/share/fonts/truetype/dejavu");
  for (const auto &folder : folders) {
    // The error_code overload reports an unreadable folder as no match instead of throwing, so the
    // search goes on.
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
  }
  static bool warned[2] = {false, false};
  if (!warned[bold]) {
    warned[bold] = true;
    Log::Error(std::string("Font ") + file +
               " not found in /usr/share/fonts/truetype/dejavu (or $STICKERBOOK_FONT_DIR): "
               "install it with 'apt-get install fonts-dejavu-core'; text will not be drawn");
  }
  return folders.front() / file;
}

} // namespace engine
