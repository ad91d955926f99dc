// PNG encoding for screenshots and snapshots: the rows are deflated in bands, one per worker
// thread, and the bands' streams joined into one (each band ends on a byte boundary and starts
// without history, which any inflater reads). A 1080x1920 frame at zlib level 1 took 22 ms
// through libpng on one thread.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Image;

// The whole PNG file of an RGBA picture (no filters, zlib `level`), appended to `out`; false
// when zlib fails.
bool WritePngBytes(const Image &image, int level, std::vector<uint8_t> &out);

} // namespace engine
