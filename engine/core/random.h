// The one seeded source of every random draw, so a run with the same seed repeats exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
  static void Seed(uint64_t seed);
  static float Value();                     // [0, 1)
  static float Range(float min, float max); // [min, max)
  static int Range(int min, int max);       // [min, max), min when the range is empty
  static uint64_t NextBits();

private:
  static inline uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

} // namespace engine
