#include "engine/io/base64.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

using engine::Base64Decode;
using engine::Base64Encode;

namespace {
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
} // namespace

TEST(IoBase64, MatchesTheRfc4648TestVectorsBothWays) {
  const std::pair<const char *, const char *> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto &[plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded) << plain;
    EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
  }
}

TEST(IoBase64, EveryByteValueRoundTripsAtEveryPaddingLength) {
  std::vector<uint8_t> all(256);
  std::iota(all.begin(), all.end(), 0);
  for (size_t trim = 0; trim < 3; ++trim) {
    const std::vector<uint8_t> bytes(all.begin(), all.end() - trim);
    const std::string text = Base64Encode(bytes);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(Base64Decode(text), bytes) << "trim " << trim;
  }
}

TEST(IoBase64, DecodingRejectsAnythingTheEncoderWouldNotWrite) {
  const char *garbage[] = {
      "Zg",       // padding missing
      "Zg=",      // length not a multiple of four
      "Z===",     // one digit can't make a byte
      "====",     // padding only
      "Zm9v!A==", // outside the alphabet
      "Zg==Zm9v", // padding before the end
      "Zm=v",     // padding inside a group
      "Zh==",     // stray bits after the last byte
      "Zm9=",     // likewise with one padding character
      " Zg=",     // whitespace
      "Zm9v\n",   // trailing newline
      "Zm-_",     // the URL-safe alphabet
  };
  for (const char *text : garbage) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}
