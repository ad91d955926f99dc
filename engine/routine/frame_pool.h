// The memory of routine frames: a frame that ends goes back to a free list of its size class and
// the next routine of that size takes it, so starting routines in steady frames (a page turn's,
// a burst's) allocates nothing once each size has been seen. Per thread, and off under
// AddressSanitizer, which should see every frame's own allocation.
#pragma once

#include <cstddef>

namespace engine::routine_frames {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

void *Take(std::size_t size);
void Give(void *frame, std::size_t size) noexcept;

} // namespace engine::routine_frames
