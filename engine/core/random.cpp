/*
 * Draws floats and integers from one 64-bit state that every draw steps forward.
 */
#include "engine/core/random.h"

namespace engine {

void Random::Seed(uint64_t seed) { state_ = seed ^ 0x9E3779B97F4A7C15ull; }

// splitmix64: tiny, fast and identical on every platform, unlike std's distributions.
uint64_t Random::NextBits() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216
// and never 1.
float Random::Value() { return static_cast<float>(NextBits() >> 40) / static_cast<float>(1 << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps a span such as INT_MIN to INT_MAX from overflowing.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

} // namespace engine
