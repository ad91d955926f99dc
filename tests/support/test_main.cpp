#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Keep test output to failures: log lines are asserted through LogCapture instead.
  engine::Log::SetEchoToStderr(false);
  return RUN_ALL_TESTS();
}
