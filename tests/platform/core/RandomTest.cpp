/*
 * Checks the static random generator: which ends its integer and float ranges include, and that a
 * seed fixes the sequence, each test seeding first so as not to depend on earlier draws.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace shamble {

TEST(Random, IntRangeExcludesItsMaximumAndReachesEveryOtherValue) {
  Random::Seed(42);
  int seen[5] = {};
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Between(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    // v runs from -2 to 2, so v + 2 is an index from 0 to 4.
    ++seen[v + 2];
  }
  for (int count : seen) EXPECT_GT(count, 1500);  // about 2000 each
  EXPECT_EQ(Random::Between(4, 4), 4);
  EXPECT_EQ(Random::Between(5, 1), 5);
  // The width here, 4294967295, does not fit in an int, so a plain max - min would overflow.
  int big = Random::Between(-2147483647 - 1, 2147483647);
  EXPECT_LT(big, 2147483647);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random::Seed(7);
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 200000; ++i) {
    float v = Random::Between(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
  EXPECT_EQ(Random::Between(2.5f, 2.5f), 2.5f);
}

TEST(Random, ASeedGivesTheSameSequence) {
  Random::Seed(99);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(Random::Between(0, 1000));
  Random::Seed(99);
  std::vector<int> b;
  for (int i = 0; i < 20; ++i) b.push_back(Random::Between(0, 1000));
  EXPECT_EQ(a, b);
  Random::Seed(100);
  std::vector<int> c;
  for (int i = 0; i < 20; ++i) c.push_back(Random::Between(0, 1000));
  EXPECT_NE(a, c);
}

}  // namespace shamble
