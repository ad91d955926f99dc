// The game's font: DejaVu Sans from Debian's fonts-dejavu-core.
#pragma once

#include <filesystem>

namespace engine {

// The regular or bold face. STICKERBOOK_FONT_DIR overrides the system folders. When the font is
// missing this logs (once) how to install it and returns the path it looked for, so text is
// missing from the picture but the game runs.
std::filesystem::path DefaultFontPath(bool bold = false);

} // namespace engine
