#include "table/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace holdem {
namespace {

TEST(ClockRandomTest, DrawsAreSingleFloatsSpreadOverZeroToOne) {
  ClockRandom rnd;
  double sum = 0;
  int low = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float r = rnd.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_EQ(r * 16777216.0f, std::floor(r * 16777216.0f)) << "off the 2^-24 grid";
    sum += r;
    low += r < 0.25f;
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
  EXPECT_NEAR(low / double{kDraws}, 0.25, 0.02);
}

// The game re-seeds three times in a row before every shuffle; each re-seed
// must start a sequence of its own, however close together they come.
TEST(ClockRandomTest, EveryReseedStartsAFreshSequence) {
  ClockRandom rnd;
  std::set<std::pair<float, float>> starts;
  constexpr int kReseeds = 3000;
  for (int i = 0; i < kReseeds; ++i) {
    rnd.Reseed();
    const float a = rnd.Next();
    starts.insert({a, rnd.Next()});
  }
  EXPECT_GE(starts.size(), kReseeds - 1u);
}

}  // namespace
}  // namespace holdem
