#include "table/Types.h"

#include <gtest/gtest.h>

namespace holdem {

TEST(FormatMoney, GroupsThousandsAndRoundsHalfToEven) {
  const std::pair<double, const char*> cases[] = {{0, "0"},          {100, "100"},
                                                  {1000, "1,000"},   {1200.5, "1,200"},
                                                  {1201.5, "1,202"}, {16777215, "16,777,215"},
                                                  {-2500, "-2,500"}, {999999, "999,999"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(FormatMoney(amount), text) << amount;
}

TEST(Cards, RankAndSuit) {
  EXPECT_EQ(RankOf(1), 1);
  EXPECT_EQ(RankOf(13), 13);
  EXPECT_EQ(RankOf(14), 1);
  EXPECT_EQ(RankOf(52), 13);
  EXPECT_EQ(SuitOf(13), 0);
  EXPECT_EQ(SuitOf(40), 3);
}

}  // namespace holdem
