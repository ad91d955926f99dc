#include "engine/audio/byte_reader.h"
#include "engine/audio/clip_format.h"

namespace engine {

using detail::ReadU32;
using detail::ReadU64;
using detail::TagIs;

namespace {
constexpr size_t kPageHeader = 27; // up to the segment count
constexpr uint64_t kNoGranule = ~uint64_t{0};
} // namespace

std::optional<ClipFormat> ParseOggVorbisHeader(std::span<const uint8_t> bytes) {
  std::optional<ClipFormat> format;
  uint32_t serial = 0;
  uint64_t lastGranule = kNoGranule;
  // Walk the pages by their sizes; only the first page's packet and each granule are read, so a
  // long file costs a few reads per page and no decoding.
  for (size_t at = 0; at + kPageHeader <= bytes.size();) {
    if (!TagIs(bytes, at, "OggS")) break;
    const size_t segments = bytes[at + 26];
    if (at + kPageHeader + segments > bytes.size()) break;
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += bytes[at + kPageHeader + i];
    const size_t body = at + kPageHeader + segments;
    if (body + bodySize > bytes.size()) break;
    const uint64_t granule = ReadU64(bytes, at + 6);
    const uint32_t pageSerial = ReadU32(bytes, at + 14);
    if (!format) {
      // The identification header: type 1, "vorbis", version, channels, rate.
      if (bodySize < 16 || bytes[body] != 1 || !TagIs(bytes, body + 1, "vorbis")) return {};
      format = ClipFormat{.sampleRate = int(ReadU32(bytes, body + 12)),
                          .channels = bytes[body + 11]};
      serial = pageSerial;
    } else if (pageSerial == serial && granule != kNoGranule) {
      lastGranule = granule;
    }
    at = body + bodySize;
  }
  if (!format || format->sampleRate <= 0 || lastGranule == kNoGranule) return {};
  format->frames = int64_t(lastGranule);
  return format;
}

} // namespace engine
