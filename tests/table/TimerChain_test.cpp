#include <gtest/gtest.h>

#include "TableFixture.h"

namespace holdem::testing {

using TimerChainTest = TableFixture;

// Player 1 checks or calls whenever asked; the computers decide by a seeded
// generator. The chain must visit the streets in order with one timer at a
// time and the state table's counters after each deal.
TEST_F(TimerChainTest, AHandRunsStreetByStreetToTheHandEnd) {
  rnd.fallback = &seeded;
  for (uint32_t hand = 0; hand < 40; ++hand) {
    Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
    StartHand(static_cast<int16_t>(hand % 8 + 1));
    std::vector<TimerId> order;
    for (int guard = 0; guard < 500 && Running() != TimerId::HandOver; ++guard) {
      if (ButtonsUp()) {
        Click(game.cmdPlay[1].Enabled ? 1 : 2);
        continue;
      }
      const TimerId t = *Running();
      if (order.empty() || order.back() != t) order.push_back(t);
      Tick();
      if (t == TimerId::DealHole && Running() == TimerId::BetHole) {
        EXPECT_EQ(game.D, 16);
        EXPECT_EQ(game.CardsKnown, 2);
      }
      if (t == TimerId::DealFlop && Running() == TimerId::BetFlop) {
        EXPECT_EQ(game.D, 19);
        EXPECT_EQ(game.BetRound, 2);
        EXPECT_EQ(game.CardsKnown, 5);
        EXPECT_EQ(game.HighBetIndex, 0);
      }
      if (t == TimerId::DealRiver) {
        EXPECT_EQ(game.D, 21);
        EXPECT_EQ(game.CardsKnown, 7);
      }
    }
    ASSERT_EQ(Running(), TimerId::HandOver);
    // Streets come in order; a fold to one seat may cut the chain short.
    const std::vector<TimerId> full = {TimerId::DealHole,  TimerId::BetHole,  TimerId::DealFlop,
                                       TimerId::BetFlop,   TimerId::DealTurn, TimerId::BetTurn,
                                       TimerId::DealRiver, TimerId::BetRiver};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], full[i]) << "hand " << hand;
    int32_t chips = game.Pot;
    for (int s = 1; s <= 8; ++s) chips += static_cast<int32_t>(game.Bank[s]);
    EXPECT_EQ(chips, 40000) << "hand " << hand;
  }
}

// The all-zero shuffle deals seat 2 (first after dealer 1) the 2h and 6c, and
// the board Qd Jd Td, then 9d, then 8d. Each deal tick shows one card with
// its sound; each street is evaluated as it is completed.
TEST_F(TimerChainTest, BoardCardsOneTickEachWithTheRoundStartAndEvaluations) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(8);
  ASSERT_EQ(game.DealerSeat, 1);
  auto dealFrom = [&](TimerId deal, int16_t d) {
    game.StopAllHandTimers();
    game.D = d;
    game.iArrow[5] = true;
    game.RoundBet[5] = 400;
    game.Enable(deal);
    host.sounds.clear();
  };
  auto boardShown = [&] {
    std::string shown;
    for (int k = 17; k <= 21; ++k) shown += game.icard[k].Visible ? "x" : ".";
    return shown;
  };
  auto arrows = [&] {
    int n = 0;
    for (int s = 1; s <= 8; ++s) n += game.iArrow[s];
    return n;
  };

  dealFrom(TimerId::DealFlop, 16);
  Tick();  // the round starts before the first flop card shows
  EXPECT_EQ(game.BetRound, 2);
  EXPECT_EQ(game.BetTotal[5], 400);
  EXPECT_EQ(game.CurrentPlayer, 2);
  EXPECT_EQ(boardShown(), "x....");
  EXPECT_EQ(arrows(), 0);
  EXPECT_EQ(game.HandRank[2], 200);
  Tick();
  EXPECT_EQ(boardShown(), "xx...");
  EXPECT_EQ(game.BetTotal[5], 400) << "the round starts once";
  EXPECT_EQ(arrows(), 0);
  EXPECT_EQ(Running(), TimerId::DealFlop);
  Tick();
  EXPECT_EQ(boardShown(), "xxx..");
  EXPECT_TRUE(game.iArrow[2]);
  EXPECT_EQ(arrows(), 1);
  EXPECT_EQ(game.HandRank[2], 153);  // Q J T 6 2, spread
  EXPECT_EQ(host.sounds, (std::vector<std::string>{"DEAL", "DEAL", "DEAL"}));
  EXPECT_EQ(Running(), TimerId::BetFlop);

  dealFrom(TimerId::DealTurn, 19);
  Tick();
  EXPECT_EQ(boardShown(), "xxxx.");
  EXPECT_EQ(game.BetRound, 3);
  EXPECT_EQ(game.BetTotal[5], 800);
  EXPECT_EQ(game.D, 20);
  EXPECT_EQ(game.CardsKnown, 6);
  EXPECT_EQ(game.HandRank[2], 152);  // four diamonds
  EXPECT_TRUE(game.iArrow[2]);
  EXPECT_EQ(arrows(), 1);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"DEAL"});
  EXPECT_EQ(Running(), TimerId::BetTurn);

  dealFrom(TimerId::DealRiver, 20);
  Tick();
  EXPECT_EQ(boardShown(), "xxxxx");
  EXPECT_EQ(game.BetRound, 4);
  EXPECT_EQ(game.D, 21);
  EXPECT_EQ(game.CardsKnown, 7);
  EXPECT_EQ(game.HandRank[2], 3);  // the queen-high straight flush on the board
  EXPECT_EQ(game.SeatBestRanks[2][1], 11);
  EXPECT_EQ(arrows(), 1);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"DEAL"});
  EXPECT_EQ(Running(), TimerId::BetRiver);
}

TEST_F(TimerChainTest, RoundStartClearsCaptionsAndMovesRoundBetsToTotals) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);
  game.StopAllHandTimers();
  game.lblBet[6].Caption = "Called $200";
  game.RoundBet[6] = 200;
  game.HasRaised[6] = true;
  game.P1BetAmount = 700;
  game.D = 16;
  game.StartBettingRound(2);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(game.lblBet[s].Caption, "") << s;
  EXPECT_EQ(game.BetTotal[4], 100);
  EXPECT_EQ(game.BetTotal[5], 200);
  EXPECT_EQ(game.BetTotal[6], 200);
  EXPECT_EQ(game.RoundBet[6], 0);
  EXPECT_FALSE(game.HasRaised[6]);
  EXPECT_EQ(game.P1BetAmount, 0);
  EXPECT_EQ(game.CurrentPlayer, 4);
  EXPECT_EQ(game.PreviousPlayer, 3);
}

}  // namespace holdem::testing
