/*
 * Keeps returned blocks on one stack per 64-byte size class, from which later requests of the same
 * class are served. Take and Give must be told the same size for a block, since nothing in the
 * block records its class; 0 and sizes above 4096 bypass the lists in both.
 */
#include "engine/core/block_pool.h"

#include <array>
#include <new>
#include <vector>

namespace engine::block_pool {

namespace {

constexpr std::size_t kStep = 64;      // bytes between size classes
constexpr std::size_t kLargest = 4096; // larger blocks are rare: plain allocations

struct Pool {
  std::array<std::vector<void *>, kLargest / kStep> free;
  ~Pool() {
    for (auto &list : free)
      for (void *block : list) ::operator delete(block);
  }
};

Pool &ThisThreads() {
  thread_local Pool pool;
  return pool;
}

// 1 to 64 give 0, 65 gives 1 and 4096 gives 63, the last list. A size of 0 would wrap round, so
// callers rule it out first.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

} // namespace

void *Take(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  std::vector<void *> &list = ThisThreads().free[ClassOf(size)];
  // Allocates the full class size, because the block may later serve a larger request of its
  // class.
  if (list.empty()) return ::operator new((ClassOf(size) + 1) * kStep);
  void *block = list.back();
  list.pop_back();
  return block;
}

void Give(void *block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  std::vector<void *> &list = ThisThreads().free[ClassOf(size)];
  try {
    list.push_back(block);
  } catch (...) { // no room to keep it: let it go
    ::operator delete(block);
  }
}

} // namespace engine::block_pool
