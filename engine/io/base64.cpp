/*
 * Converts bytes to Base64 text and back, three bytes against four characters at a time. Both
 * directions pack a group into the low 24 bits of an integer, and the decoding table is built from
 * the encoding alphabet at compile time, so the two cannot disagree. Decoding gives up with no
 * result at the first group that does not fit.
 */
#include "engine/io/base64.h"

#include <array>

namespace engine {

namespace {
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotBase64 = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  table.fill(kNotBase64);
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();
} // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += kAlphabet[group >> 6 & 63];
    out += kAlphabet[group & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits. The single byte 0x4D gives the group 0x4D0000, whose first
    // two digits are 19 and 16, hence "TQ==".
    const uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  // Empty text passes and decodes to an empty vector, which is distinct from the failure result.
  if (text.size() % 4 != 0) return std::nullopt;
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be short; an '=' anywhere else is looked up as a digit and rejected
    // by the table.
    const size_t digits = last ? 4 - padding : 4;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      int8_t value = 0;
      if (k < digits) {
        value = kDecode[static_cast<uint8_t>(text[i + k])];
        if (value == kNotBase64) return std::nullopt;
      }
      group = group << 6 | static_cast<uint32_t>(value);
    }
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (digits > 2) out.push_back(static_cast<uint8_t>(group >> 8));
    if (digits > 3) out.push_back(static_cast<uint8_t>(group));
    // The padded group's unused low bits must be zero, or two texts would decode alike.
    if (digits == 3 && (group & 0xFF) != 0) return std::nullopt;
    // "TQ==" gives 0x4D0000 and passes; "TR==" gives 0x4D1000, the same first byte with a stray
    // bit, and is refused.
    if (digits == 2 && (group & 0xFFFF) != 0) return std::nullopt;
  }
  return out;
}

} // namespace engine
