#include "engine/render/png_writer.h"

#include "engine/core/worker_pool.h"
#include "engine/render/image.h"

#include <algorithm>
#include <atomic>
#include <zlib.h>

namespace engine {

namespace {

constexpr int kLeastBandRows = 64;

void PutBigEndian(std::vector<uint8_t> &out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// A chunk: its length (filled in when it closes), its type; the data follows. Returns where the
// type starts.
size_t OpenChunk(std::vector<uint8_t> &out, const char (&type)[5]) {
  out.insert(out.end(), 4, 0);
  out.insert(out.end(), type, type + 4);
  return out.size() - 4;
}

// The data ends here: the length goes before the type, the CRC of type and data after.
void CloseChunk(std::vector<uint8_t> &out, size_t typeStart) {
  const size_t length = out.size() - typeStart - 4;
  for (int i = 0; i < 4; ++i) out[typeStart - 4 + size_t(i)] = uint8_t(length >> (24 - 8 * i));
  PutBigEndian(out, uint32_t(crc32(0, out.data() + typeStart, uInt(out.size() - typeStart))));
}

// One band of rows, each behind its filter byte (0: none), deflated without a zlib header.
struct Band {
  std::vector<uint8_t> raw, packed;
  uLong adler = 1;
  bool ok = false;
};

void Deflate(Band &band, int level, bool last) {
  z_stream z{};
  band.ok = false;
  if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  band.packed.resize(deflateBound(&z, uLong(band.raw.size())) + 16);
  z.next_in = band.raw.data();
  z.avail_in = uInt(band.raw.size());
  z.next_out = band.packed.data();
  z.avail_out = uInt(band.packed.size());
  // A band before the last ends on a byte boundary without closing the stream.
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  band.ok = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0;
  band.packed.resize(z.total_out);
  deflateEnd(&z);
  band.adler = adler32(1, band.raw.data(), uInt(band.raw.size()));
}

} // namespace

bool WritePngBytes(const Image &image, int level, std::vector<uint8_t> &out) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.insert(out.end(), kSignature, kSignature + 8);
  size_t type = OpenChunk(out, "IHDR");
  PutBigEndian(out, uint32_t(image.width));
  PutBigEndian(out, uint32_t(image.height));
  out.insert(out.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filters, no interlace
  CloseChunk(out, type);

  const size_t rowBytes = size_t(image.width) * 4;
  const int bandCount =
      std::clamp(image.height / kLeastBandRows, 1, WorkerPool::Shared().threads() + 1);
  // Kept per thread, so that a screenshot a frame reuses the last one's room.
  thread_local std::vector<Band> bands;
  bands.resize(size_t(bandCount));
  // The caller's bands, named by reference: inside the job `bands` would be the worker's own.
  auto deflateBand = [&image, &mine = bands, bandCount, rowBytes, level](int b) {
    Band &band = mine[size_t(b)];
    const int top = image.height * b / bandCount, end = image.height * (b + 1) / bandCount;
    band.raw.resize(size_t(end - top) * (rowBytes + 1));
    uint8_t *to = band.raw.data();
    for (int y = top; y < end; ++y, to += rowBytes + 1) {
      to[0] = 0;
      std::copy_n(image.rgba.data() + size_t(y) * rowBytes, rowBytes, to + 1);
    }
    Deflate(band, std::clamp(level, 0, 9), b == bandCount - 1);
  };
  JobGroup().ForEach(bandCount, deflateBand);

  type = OpenChunk(out, "IDAT");
  out.insert(out.end(), {0x78, 0x01}); // the zlib header: deflate, no dictionary
  uLong adler = 1;
  for (const Band &band : bands) {
    if (!band.ok) return false;
    out.insert(out.end(), band.packed.begin(), band.packed.end());
    adler = adler32_combine(adler, band.adler, z_off_t(band.raw.size()));
  }
  PutBigEndian(out, uint32_t(adler));
  CloseChunk(out, type);
  CloseChunk(out, OpenChunk(out, "IEND"));
  return true;
}

} // namespace engine
