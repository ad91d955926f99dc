/*
 * Reads a WAV file's format by walking its chunks, without decoding samples. The format chunk has
 * to come before the data chunk, where the walk ends with an answer; a file that runs out first
 * gives none.
 */
#include <algorithm>

#include "engine/audio/byte_reader.h"
#include "engine/audio/clip_format.h"

namespace engine {

using detail::ReadU16;
using detail::ReadU32;
using detail::TagIs;

namespace {
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
} // namespace

std::optional<ClipFormat> ParseWavHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) return {};
  std::optional<ClipFormat> format;
  uint16_t coding = 0, blockAlign = 0;
  std::optional<int64_t> factFrames;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    if (TagIs(bytes, at, "fmt ")) {
      // A size below 16 or a body cut short would put the fields read below outside the chunk.
      if (size < 16 || body + 16 > bytes.size()) return {};
      coding = ReadU16(bytes, body);
      format = ClipFormat{.sampleRate = int(ReadU32(bytes, body + 4)),
                          .channels = ReadU16(bytes, body + 2),
                          .bitsPerSample = ReadU16(bytes, body + 14)};
      blockAlign = ReadU16(bytes, body + 12);
    } else if (TagIs(bytes, at, "fact") && size >= 4 && body + 4 <= bytes.size()) {
      factFrames = ReadU32(bytes, body);
    } else if (TagIs(bytes, at, "data")) {
      if (!format || format->sampleRate <= 0 || format->channels <= 0) return {};
      const bool pcm = coding == kPcm || coding == kFloat || coding == kExtensible;
      if (pcm && blockAlign > 0) {
        // Streamed files write a placeholder size; what is really there is what counts.
        const size_t available = bytes.size() - body;
        // With a declared size of 0xFFFFFFFF, 1000 bytes present and 4 bytes per frame, this gives
        // 250 frames.
        format->frames = int64_t(std::min<size_t>(size, available) / blockAlign);
      } else if (factFrames) {
        // In other codings bytes do not map to frames, so the count comes from the fact chunk, and
        // bitsPerSample is 0.
        format->frames = *factFrames;
        format->bitsPerSample = 0;
      } else {
        return {};
      }
      return format;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1);
  }
  return {};
}

} // namespace engine
