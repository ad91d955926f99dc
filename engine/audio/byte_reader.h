// Little-endian reads from a byte span, for the sound file headers.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace engine::detail {

// The caller must make sure four bytes remain from `at`. Bytes 44 AC 00 00 (hex) give 0xAC44, or
// 44100.
inline uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}
inline uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return uint16_t(b[at] | b[at + 1] << 8);
}
inline uint64_t ReadU64(std::span<const uint8_t> b, size_t at) {
  return uint64_t(ReadU32(b, at)) | uint64_t(ReadU32(b, at + 4)) << 32;
}
// A tag that would run past the end counts as a mismatch, so callers need no length check first.
inline bool TagIs(std::span<const uint8_t> b, size_t at, std::string_view tag) {
  return at + tag.size() <= b.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

} // namespace engine::detail
