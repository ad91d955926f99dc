// Counts the heap allocations made on the calling thread while armed, to check that per-frame
// calls allocate nothing once warmed up. The counter lives in tests/support/counting_new.cpp,
// which replaces the global operator new in every test binary; no test file
// may replace it too.
//
//   EXPECT_EQ(testsupport::CountAllocations([&] { manager.Update(dt, dt); }), 0);
#pragma once

namespace testsupport {

// Starts counting from zero on this thread. Other threads are never counted.
void ArmAllocCounter();
// Stops counting and returns how many allocations were made since ArmAllocCounter.
long DisarmAllocCounter();

template <class F> long CountAllocations(F &&work) {
  ArmAllocCounter();
  work();
  return DisarmAllocCounter();
}

} // namespace testsupport
