// The typed part of a tween: what it reads, what it writes and the shape of its motion. The
// manager owns the timing (delay, loops, ease) and hands it the eased progress each frame.
#pragma once

#include "engine/core/block_pool.h"

#include <cstddef>

namespace engine::detail {

class TweenCore {
public:
  virtual ~TweenCore() = default;
  // Tweens come and go every few frames: their cores reuse freed blocks of their size.
  static void *operator new(std::size_t size) { return block_pool::Take(size); }
  static void operator delete(void *core, std::size_t size) noexcept {
    block_pool::Give(core, size);
  }
  // Reads the start value, once, when the tween starts. relative: the given value is an offset
  // from the current one. from: the given value is where it starts and the current value where
  // it ends; the target jumps to the start at once.
  virtual void Startup(bool relative, bool from) = 0;
  // Writes the value at `eased` progress (0 start, 1 end; may overshoot). loopsAdded: how many
  // whole start-to-end changes to add on top (incremental loops).
  virtual void Apply(float eased, int loopsAdded) = 0;
  // From start to end, for speed-based tweens.
  virtual float Distance() const = 0;
};

} // namespace engine::detail
