#include "table/Odds.h"

#include <gtest/gtest.h>

#include <string>

#include "CardText.h"
#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::CardOf;

TEST(HoleClassOf, FollowsTheOrderOfTheCards) {
  const struct {
    const char* first;
    const char* second;
    int16_t holeClass;
  } cases[] = {
      {"Ks", "7h", 5}, {"7h", "Ks", 6}, {"Ks", "7s", 5}, {"7s", "Ks", 5},  // high and low
      {"Jh", "Ts", 5}, {"Th", "Js", 6}, {"Th", "Jh", 5},                   // the ten is low
      {"As", "Ks", 3}, {"Ah", "Ks", 4}, {"Qd", "Jd", 3},                   // two high cards
      {"9h", "9s", 1}, {"Th", "Ts", 1}, {"Ah", "Ad", 1},                   // big pairs
      {"8h", "8s", 2}, {"2h", "2s", 2},                                    // small pairs
      {"7h", "2h", 7}, {"Th", "9h", 7}, {"7h", "2s", 8}, {"Tc", "9d", 8},  // two low cards
  };
  for (const auto& c : cases)
    EXPECT_EQ(HoleClassOf(CardOf(c.first), CardOf(c.second)), c.holeClass)
        << c.first << " " << c.second;
}

class OddsTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom random;
  Game game{host, random};

  void Hole(int s, const char* first, const char* second) {
    game.SeatCards[s][1] = CardOf(first);
    game.SeatCards[s][2] = CardOf(second);
  }
};

TEST_F(OddsTest, RateHoleCardsRatesEverySeat) {
  const char* holes[9][2] = {{},           {"Ah", "Ad"}, {"5c", "5d"}, {"Ks", "Qs"}, {"Ks", "Qd"},
                             {"Ac", "2d"}, {"2d", "Ac"}, {"7c", "6c"}, {"7c", "6d"}};
  for (int s = 1; s <= 8; ++s) Hole(s, holes[s][0], holes[s][1]);
  game.InHand[4] = false;  // rated all the same
  game.HoleClass.fill(9);
  game.RateHoleCards();
  EXPECT_EQ(game.HoleClass, (std::array<int16_t, 9>{9, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(OddsTest, BeforeTheFlopByHoleClass) {
  const int16_t expected[9][2] = {{},      {90, 25}, {75, 20}, {65, 10}, {55, 5},
                                  {50, 5}, {40, 5},  {30, 0},  {10, 0}};
  game.CardsKnown = 2;
  for (int16_t holeClass = 1; holeClass <= 8; ++holeClass) {
    game.HoleClass[3] = holeClass;
    game.SetAIBetOdds(3);
    EXPECT_EQ(game.CallPercent, expected[holeClass][0]) << holeClass;
    EXPECT_EQ(game.RaisePercent, expected[holeClass][1]) << holeClass;
  }
}

TEST_F(OddsTest, AnUnratedSeatBeforeTheFlopKeepsTheLastOdds) {
  game.CardsKnown = 2;
  game.HoleClass[5] = 2;
  game.SetAIBetOdds(5);
  for (int16_t unrated : {9, 0, -1}) {
    game.HoleClass[6] = unrated;
    game.SetAIBetOdds(6);
    EXPECT_EQ(game.CallPercent, 75) << unrated;
    EXPECT_EQ(game.RaisePercent, 20) << unrated;
  }
}

TEST_F(OddsTest, FromTheFlopByHandRankAndHoleCardsInIt) {
  const struct {
    const char* first;
    const char* second;
    int16_t handRank;
    int16_t call, raise;
  } cases[] = {
      // Three kings held as a pocket pair, with one king, all on the board.
      {"Ks", "Kd", 49, 90, 40},
      {"Ks", "2d", 49, 80, 30},
      {"2s", "3d", 49, 60, 15},
      {"As", "Kd", 48, 80, 30},  // three aces: the first code after the straights
      {"Ts", "2d", 52, 80, 30},
      {"9s", "2d", 53, 70, 25},
      {"6s", "6d", 56, 80, 30},
      // Aces and kings: as ace and king, as pocket aces, with one ace, neither,
      // and a pocket pair of threes below the board's two pair.
      {"As", "Kd", 61, 80, 30},
      {"As", "Ad", 61, 80, 30},
      {"As", "2d", 61, 65, 25},
      {"2s", "4d", 61, 50, 10},
      {"3s", "3d", 61, 50, 10},
      {"Qs", "4d", 73, 65, 25},
      {"3s", "2d", 138, 80, 30},
      {"Kh", "2d", 83, 80, 30},
      // One pair: kings with one king get 80, the other big pairs 85.
      {"Ks", "2d", 140, 80, 30},
      {"As", "2d", 139, 85, 30},
      {"Qs", "2d", 141, 85, 30},
      {"Ks", "Kd", 140, 95, 45},
      {"2s", "3d", 140, 50, 10},
      {"Ts", "Td", 143, 90, 40},
      {"7s", "2d", 146, 70, 20},
      {"9s", "2d", 144, 70, 20},
      {"6s", "2d", 147, 60, 20},
      {"7s", "2d", 55, 70, 25},
      {"6s", "6d", 147, 70, 30},
      {"2s", "2d", 151, 70, 30},
      {"3s", "4d", 151, 40, 10},
      // Rows where the hole cards play no part.
      {"As", "Ad", 1, 100, 75},
      {"2s", "3d", 27, 100, 75},
      {"2s", "3d", 28, 95, 60},
      {"2s", "3d", 31, 95, 60},
      {"2s", "3d", 32, 90, 50},
      {"2s", "3d", 42, 70, 30},
      {"2s", "3d", 36, 90, 50},
      {"2s", "3d", 37, 80, 40},
      {"2s", "3d", 41, 75, 35},
      {"2s", "3d", 47, 70, 30},
      {"2s", "3d", 152, 70, 20},
      {"2s", "3d", 153, 65, 15},
      {"As", "Kd", 154, 50, 10},
      {"2s", "3d", 162, 50, 10},
      {"As", "Ad", 199, 10, 0},
      {"As", "Ad", 200, 10, 0},
  };
  for (int16_t cardsKnown : {5, 6, 7}) {
    for (const auto& c : cases) {
      Hole(2, c.first, c.second);
      game.HandRank[2] = c.handRank;
      game.HoleClass[2] = 9;
      game.CardsKnown = cardsKnown;
      game.SetAIBetOdds(2);
      EXPECT_EQ(game.CallPercent, c.call) << c.first << c.second << " " << c.handRank;
      EXPECT_EQ(game.RaisePercent, c.raise) << c.first << c.second << " " << c.handRank;
    }
  }
}

}  // namespace
}  // namespace holdem
