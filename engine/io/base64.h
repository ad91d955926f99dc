// Base64 with the standard alphabet and padding (RFC 4648 section 4), for images in JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);
// Nothing unless `text` is exactly what Base64Encode produces for some bytes: no whitespace, no
// missing padding, no stray bits after the last byte.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

} // namespace engine
