#include <gtest/gtest.h>

#include "TableFixture.h"

namespace holdem::testing {

class PlayerActionsTest : public TableFixture {
 protected:
  void SetUp() override { Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}); }

  // Brings player 1's buttons up on the given street with this betting
  // situation (after StartHand with the button moving on from `dealer`).
  void Player1ToAct(int16_t dealer, int16_t betRound, int16_t highBetIndex, int32_t highBetValue,
                    int32_t roundBet1) {
    StartHand(dealer);
    game.StopAllHandTimers();
    if (betRound > 1) game.StartBettingRound(betRound);
    game.HighBetIndex = highBetIndex;
    game.HighBetValue = highBetValue;
    game.RoundBet[1] = roundBet1;
    game.CurrentPlayer = 1;
    game.PreviousPlayer = 8;
    const TimerId betting[] = {TimerId::BetHole, TimerId::BetFlop, TimerId::BetTurn,
                               TimerId::BetRiver};
    game.Enable(betting[betRound - 1]);
    Tick();
    ASSERT_TRUE(ButtonsUp());
    host.sounds.clear();
  }
};

TEST_F(PlayerActionsTest, FirstCheckAfterTheFlopTakesTheMark) {
  Player1ToAct(7, 2, 0, 0, 0);
  EXPECT_EQ(game.lblBet[1].Caption, "Amount to Call: $0");
  EXPECT_FALSE(game.cmdPlay[2].Enabled);
  Click(1);
  EXPECT_EQ(game.lblBet[1].Caption, "Checked");
  EXPECT_EQ(game.HighBetIndex, 1);
  EXPECT_EQ(game.HighBetValue, 0);
  EXPECT_EQ(game.CurrentPlayer, 2);
  EXPECT_EQ(Running(), TimerId::BetFlop);
  EXPECT_FALSE(ButtonsUp());
  EXPECT_EQ(host.sounds, std::vector<std::string>{"BUTTONCLICK"});
}

TEST_F(PlayerActionsTest, SmallBlindCallClosesWhenSeatTwoIsTheUnraisedLargeBlind) {
  Player1ToAct(7, 1, 2, 200, 100);  // dealer 8, small blind 1, large blind 2
  Click(2);
  EXPECT_EQ(game.lblBet[1].Caption, "Called $100");
  EXPECT_EQ(Running(), TimerId::DealFlop);
  EXPECT_NE(game.lblBet[2].Caption, "Checked");
}

TEST_F(PlayerActionsTest, UnraisedLargeBlindChecksOrRaisesFromNothingToCall) {
  Player1ToAct(6, 1, 1, 200, 200);
  Click(1);
  EXPECT_EQ(Running(), TimerId::DealFlop);

  Player1ToAct(6, 1, 1, 200, 200);
  bool raiseMode = false;
  host.onBetAmount = [&](PublicVariables g) { raiseMode = g.GetHighBetValue() != 0; };
  Click(3);
  EXPECT_TRUE(raiseMode);
  EXPECT_EQ(game.P1AmountToCall, 0);
}

TEST_F(PlayerActionsTest, CallShortOrExact) {
  for (auto [bank, caption] :
       {std::pair{300.0f, "Called $300 All In"}, std::pair{500.0f, "Called $500"}}) {
    Player1ToAct(3, 2, 5, 500, 0);
    game.Bank[1] = bank;
    Click(2);
    EXPECT_EQ(game.lblBet[1].Caption, caption);
    EXPECT_EQ(game.Bank[1], 0.0f);
    EXPECT_EQ(game.HighBetIndex, 5) << "a call never moves the mark";
    EXPECT_EQ(Running(), TimerId::BetFlop);
  }
}

// A call cut to a stack with a fraction rounds it half to even.
TEST_F(PlayerActionsTest, CallCutToAFractionalStackRoundsHalfToEven) {
  for (auto [bank, caption] :
       {std::pair{301.5f, "Called $302 All In"}, std::pair{300.5f, "Called $300 All In"}}) {
    Player1ToAct(3, 2, 5, 500, 0);
    const int32_t pot = game.Pot;
    game.Bank[1] = bank;
    Click(2);
    EXPECT_EQ(game.lblBet[1].Caption, caption);
    EXPECT_EQ(game.Pot - pot, game.RoundBet[1]);
  }
}

TEST_F(PlayerActionsTest, RaiseCaptionAndHighBet) {
  Player1ToAct(3, 2, 5, 600, 200);
  const int32_t pot = game.Pot;
  host.onBetAmount = [](PublicVariables g) { g.SetP1BetAmount(1400); };
  Click(3);
  EXPECT_EQ(game.P1AmountToCall, 400);
  EXPECT_EQ(game.P1Raise, 1000);
  EXPECT_EQ(game.HighBetValue, 1600);
  EXPECT_EQ(game.HighBetIndex, 1);
  EXPECT_EQ(game.RoundBet[1], 1600);
  EXPECT_EQ(game.Pot, pot + 1400);
  EXPECT_EQ(game.lblBet[1].Caption, "Raise $1,000 to $1,600");
  EXPECT_EQ(Running(), TimerId::BetFlop);
}

TEST_F(PlayerActionsTest, BetOfAFractionalStackIsNotAllIn) {
  Player1ToAct(3, 3, 0, 0, 0);
  game.Bank[1] = 1200.5f;
  host.onBetAmount = [](PublicVariables g) {
    EXPECT_EQ(g.GetP1Bank(), 1200);
    g.SetP1BetAmount(1200);
  };
  Click(3);
  EXPECT_EQ(game.lblBet[1].Caption, "Bet $1,200");
  EXPECT_FLOAT_EQ(game.Bank[1], 0.5f);
  EXPECT_EQ(game.HighBetValue, 1200);

  Player1ToAct(3, 3, 0, 0, 0);
  game.Bank[1] = 1200;
  host.onBetAmount = [](PublicVariables g) { g.SetP1BetAmount(1200); };
  Click(3);
  EXPECT_EQ(game.lblBet[1].Caption, "Bet $1,200 All In");
}

TEST_F(PlayerActionsTest, RefusedOrCancelledBetLeavesTheButtonsUp) {
  struct Case {
    float bank;
    const char* message;
  } cases[] = {{0, "You're all in. You have no more chips to bet!"},
               {500, "You do not have enough chips to raise!"},
               {5000, nullptr}};  // the dialog is cancelled
  for (const auto& c : cases) {
    Player1ToAct(3, 2, 5, 500, 0);
    game.Bank[1] = c.bank;
    host.msgBoxes.clear();
    host.onBetAmount = nullptr;
    Click(3);
    EXPECT_TRUE(ButtonsUp());
    EXPECT_EQ(game.EnabledTimerCount(), 0);
    EXPECT_EQ(host.CountSound("BUTTONCLICK"), 1);
    if (c.message) {
      ASSERT_EQ(host.msgBoxes.size(), 1u);
      EXPECT_EQ(host.msgBoxes[0].text, c.message);
      EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Information);
      EXPECT_EQ(host.msgBoxes[0].title, "Vellmoor Texas Hold'em");
    } else {
      EXPECT_TRUE(host.msgBoxes.empty());
    }
  }
}

TEST_F(PlayerActionsTest, FoldThatLeavesOneSeatEndsTheHand) {
  Seat({5000, 5000, 0, 0, 0, 0, 0, 0});
  Player1ToAct(2, 2, 2, 500, 0);
  Click(4);
  EXPECT_EQ(game.lblBet[1].Caption, "Folded");
  EXPECT_FALSE(game.icard[1].Visible);
  EXPECT_EQ(Running(), TimerId::HandOver);
  EXPECT_EQ(game.CurrentPlayer, 1) << "the turn is not passed";
}

TEST_F(PlayerActionsTest, FoldWithTheMarkMovesItToTheLargestRoundBet) {
  Player1ToAct(6, 1, 1, 200, 200);
  game.RoundBet[4] = 200;
  game.RoundBet[6] = 200;
  game.RoundBet[8] = 100;
  game.InHand[4] = false;  // seats out of the hand take part in the search
  Click(4);
  EXPECT_EQ(game.HighBetIndex, 4);
  EXPECT_EQ(game.HighBetValue, 200);
  EXPECT_EQ(Running(), TimerId::BetHole);
}

// Seat 2 holds the mark as well as seat 1: a fold by player 1 chooses it
// again among seats 2 to 8; any other closing seat keeps it.
TEST_F(PlayerActionsTest, FoldChoosesTheMarkAgainOnlyFromSeatOneOrTwo) {
  for (auto [mark, expected] : {std::pair{2, 6}, std::pair{4, 4}}) {
    Player1ToAct(3, 2, static_cast<int16_t>(mark), 400, 0);
    game.RoundBet[2] = 300;
    game.RoundBet[4] = 400;
    game.RoundBet[6] = 500;
    Click(4);
    EXPECT_EQ(game.HighBetIndex, expected) << "mark at " << mark;
  }
}

// Player 1's call passes the turn over folded seat 2 to seat 3, which holds
// the mark: its tick closes the round, showing "Checked" only pre-flop.
TEST_F(PlayerActionsTest, CallThatHandsTheTurnToTheClosingSeat) {
  const struct {
    int16_t betRound;
    const char* caption;
    TimerId next;
  } cases[] = {{1, "Checked", TimerId::DealFlop}, {2, "", TimerId::DealTurn}};
  for (const auto& c : cases) {
    Player1ToAct(5, c.betRound, 3, 400, 0);
    game.InHand[2] = false;
    game.RoundBet[3] = 400;
    game.lblBet[3].Caption = "Raised to $400";
    Click(2);
    ASSERT_EQ(game.CurrentPlayer, 3);
    Tick();
    EXPECT_EQ(game.lblBet[3].Caption, c.caption) << c.betRound;
    EXPECT_EQ(Running(), c.next) << c.betRound;
  }
}

TEST_F(PlayerActionsTest, TurnPassesOverSeatsOutOfTheHand) {
  Player1ToAct(5, 2, 0, 0, 0);
  game.InHand[2] = false;
  Click(1);
  EXPECT_EQ(game.CurrentPlayer, 3);
  EXPECT_EQ(game.PreviousPlayer, 2);
  game.lblBet[2].Caption = "Folded";
  rnd.Push(0.999f);
  Tick();  // seat 3 checks; seat 2's caption is cleared, player 1's stays
  EXPECT_EQ(game.lblBet[2].Caption, "");
  EXPECT_EQ(game.lblBet[1].Caption, "Checked");
}

}  // namespace holdem::testing
