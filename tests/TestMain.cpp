#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests read the log through Log::Entries(); echoing every expected error would bury real failures.
  shamble::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
