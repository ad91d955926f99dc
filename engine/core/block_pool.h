// Small blocks that come and go every few frames (routine frames, tween cores): a block given back
// goes to a free list of its size class and the next request of that size takes it, so starting
// routines and tweens in steady frames (a page turn's, a burst's) allocates nothing once each
// size has been seen. Per thread, and off under AddressSanitizer, which should see every block's
// own allocation.
#pragma once

#include <cstddef>

namespace engine::block_pool {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

void *Take(std::size_t size);
void Give(void *block, std::size_t size) noexcept;

} // namespace engine::block_pool
