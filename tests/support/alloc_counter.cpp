// The test side of the allocation counter (support/alloc_counter.h): arming fails the test that
// armed it when the binary's operator new is not the counting one.
#include "support/alloc_counter.h"

#include "support/counting_new.h"

#include <gtest/gtest.h>

namespace testsupport {

void ArmAllocCounter() {
  if (!countingnew::Arm())
    ADD_FAILURE() << "the allocation counter is not the operator new of this binary: another test "
                     "file replaces operator new - remove that and use support/alloc_counter.h";
}

long DisarmAllocCounter() { return countingnew::Disarm(); }

} // namespace testsupport
