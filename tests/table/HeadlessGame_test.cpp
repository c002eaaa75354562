#include "HeadlessGame.h"

#include <gtest/gtest.h>

#include "Table1Hands.h"

namespace holdem::testing {

// Whole games to their end: after every hand the chips are all there, no
// stack is negative, the places are distinct and fill from the bottom, every
// table in play has a game; at every tick at most one hand timer runs.
TEST(HeadlessGame, PlaysWholeGamesToTheEnd) {
  HeadlessSetup setups[] = {
      {8, 1, Policy::Loose},
      {8, 2, Policy::Tight},
      {80, 3, Policy::Loose},
      {200, 4, Policy::Tight},
      {1000, 5, Policy::Loose},
      {1000, 6, Policy::Tight},
      // A deep stack carries player 1 through the merging of the tables to
      // the last opponent; two of these games are saved and opened again
      // mid-tournament.
      {8, 7, Policy::Tight, 800000},
      {80, 8, Policy::Tight, 8000000, 32000, false, 50},
      {1000, 9, Policy::Tight, 6000000, 32000, false, 100},
      // Player 1 at random, on the template's stack and on a deep one, which
      // he stakes and folds as readily.
      {8, 10, Policy::Random},
      {80, 11, Policy::Random, 0, 32000, false, 2},
      {200, 12, Policy::Random},
      {1000, 13, Policy::Random, 0, 32000, false, 3},
      {8, 14, Policy::Random, 800000, 32000, false, 5},
      {80, 15, Policy::Random, 8000000, 32000, false, 4},
      {200, 16, Policy::Random, 12000000},
      {1000, 17, Policy::Random, 6000000, 32000, false, 2},
      // All the chips a game may hold, $67,108,800: shared out evenly, or
      // player 1 holding what the template leaves; saved and opened again.
      {8, 10, Policy::Random, 0, 32000, false, 20, 67108800, true},
      {80, 4, Policy::Tight, 0, 32000, false, 40, 67108800, false},
  };
  for (const HeadlessSetup& setup : setups) {
    SCOPED_TRACE(std::to_string(setup.players) + " players, seed " + std::to_string(setup.seed));
    const HeadlessOutcome o = PlayHeadlessGame(setup);
    for (const std::string& fault : o.faults) ADD_FAILURE() << fault;
    EXPECT_TRUE(o.over) << o.hands << " hands";
    EXPECT_EQ(o.reopened, setup.reopenAfterHand > 0);
    if (o.player1Out)
      EXPECT_GE(o.player1Finish, 2);
    else
      EXPECT_EQ(o.playersLeft, 1);
  }
}

// Seeded hands at table 1 with stacks of every awkward size, player 1
// pressing any enabled button and typing any amount: every hand ends within
// its step budget, no stack goes negative, the chips are all there and at
// most one hand timer runs.
TEST(HeadlessGame, RandomPlayAtTableOneEndsEveryHand) {
  int markOnFoldedSeat = 0;
  for (uint32_t seed = 1; seed <= 10000; ++seed) {
    const Table1Hand hand = PlayTable1Hand(seed);
    for (const std::string& fault : hand.faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
    markOnFoldedSeat += hand.markOnFoldedSeat;
  }
  EXPECT_GT(markOnFoldedSeat, 0) << "the stacks no longer reach a folded closing seat";
}

// The same with whole hundreds that add up to all the chips a game may hold:
// no stack shows a fraction or odd dollars, every chip is paid out, and the
// hand leaves a roster whose save opens.
TEST(HeadlessGame, HandsAtTheChipCeilingStayExact) {
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    const Table1Hand hand = PlayTable1Hand(seed, true);
    for (const std::string& fault : hand.faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
  }
}

}  // namespace holdem::testing
