// Counts the heap allocations the calling thread makes between Arm and Disarm, through the
// binary's replaced operator new (counting_new.cpp). Tests use alloc_counter.h; benchmarks
// report the count per frame.
#pragma once

namespace countingnew {

// Starts counting from zero on this thread; false when this binary's operator new is not the
// counting one (another file replaces it), so nothing would be counted.
bool Arm();
// Stops counting and returns how many allocations were made since Arm.
long Disarm();

} // namespace countingnew
