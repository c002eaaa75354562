#include "table/Betting.h"

#include <gtest/gtest.h>

#include "TableFixture.h"

namespace holdem::testing {

// Draws that decide regardless of the odds in force: 0 always stays (and
// bets or raises when the raise chance is above 0), 0.999 never raises.
constexpr float kStay = 0.0f;
constexpr float kNoRaise = 0.999f;

class BettingTest : public TableFixture {
 protected:
  // Deals the hole cards; every seat then plays with the given odds.
  void DealHoleCards(int16_t call, int16_t raise) {
    TickWhile(TimerId::DealHole);
    ASSERT_EQ(Running(), TimerId::BetHole);
    UseOdds(call, raise);
  }
  // Skips to the flop (or a later street) with the given hand code everywhere.
  void DealStreet(TimerId deal, int16_t handRank, int16_t call, int16_t raise) {
    game.StopAllHandTimers();
    game.D = deal == TimerId::DealFlop ? 16 : (deal == TimerId::DealTurn ? 19 : 20);
    for (int k = 1; k <= 16; ++k) game.icard[k].Visible = game.InHand[k > 8 ? k - 8 : k];
    game.Enable(deal);
    TickWhile(deal);
    for (int s = 1; s <= 8; ++s)
      if (game.InHand[s]) game.HandRank[s] = handRank;
    game.CallPercent = call;
    game.RaisePercent = raise;
  }
  void UseOdds(int16_t call, int16_t raise) {
    for (int s = 1; s <= 8; ++s) game.HoleClass[s] = 9;  // not rated: the odds stay as set
    game.CallPercent = call;
    game.RaisePercent = raise;
  }
};

TEST_F(BettingTest, FlopEverybodyChecksAndTheFirstCheckerCloses) {
  Seat({0, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(7);  // dealer 8; seat 1 is empty
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  EXPECT_EQ(game.CurrentPlayer, 2);
  EXPECT_TRUE(game.iArrow[2]);
  for (int s = 2; s <= 8; ++s) rnd.Push(kNoRaise);
  Tick();
  EXPECT_EQ(game.HighBetIndex, 2);
  EXPECT_EQ(game.lblBet[2].Caption, "Checked");
  TickWhile(TimerId::BetFlop);
  EXPECT_EQ(Running(), TimerId::DealTurn);
  EXPECT_EQ(game.lblBet[2].Caption, "") << "the closing seat's caption is cleared at the close";
  EXPECT_EQ(rnd.Left(), 0u);
}

// Each tick clears the caption of the seat before it, unless that seat
// holds the high bet: the bettor's caption stays until the round closes.
TEST_F(BettingTest, PreviousCaptionClearedButTheClosingSeatsKept) {
  Seat({0, 5000, 5000, 5000, 5000, 0, 0, 0});
  StartHand(4);  // dealer 5; seat 2 first on the flop
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  ASSERT_EQ(game.CurrentPlayer, 2);
  rnd.Push({kStay, 0.0f});  // seat 2 bets 5 % of 4,900: $200
  for (int s = 3; s <= 5; ++s) rnd.Push({kStay, kNoRaise});
  auto captions = [&] {
    std::vector<std::string> c;
    for (int s = 2; s <= 5; ++s) c.push_back(game.lblBet[s].Caption);
    return c;
  };
  Tick();
  Tick();
  EXPECT_EQ(captions(), (std::vector<std::string>{"Bet $200", "Called $200", "", ""}));
  Tick();
  EXPECT_EQ(captions(), (std::vector<std::string>{"Bet $200", "", "Called $200", ""}));
  Tick();  // seat 5 calls and play comes back to the bettor: the round closes
  EXPECT_EQ(captions(), (std::vector<std::string>{"", "", "", "Called $200"}));
  EXPECT_EQ(Running(), TimerId::DealTurn);
}

// Seats 2 and 4 are all in; seat 3 alone has chips. It bets, the walk passes
// the seats without chips and the round closes at once on the bettor.
TEST_F(BettingTest, LoneStackBetsIntoAllInSeatsAndCloses) {
  Seat({0, 5000, 5000, 5000, 0, 0, 0, 0});
  StartHand(8);  // dealer 2
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  game.Bank[2] = game.Bank[4] = 0;
  game.Bank[3] = 4000;
  ASSERT_EQ(game.CurrentPlayer, 3);
  rnd.Push({kStay, 0.0f});  // 5 % of 4,000
  Tick();
  EXPECT_EQ(game.RoundBet[3], 200);
  EXPECT_EQ(game.HighBetIndex, 3);
  EXPECT_EQ(game.lblBet[3].Caption, "");
  EXPECT_EQ(Running(), TimerId::DealTurn);
}

// The small blind is out, so the large blind is
// first on the flop and closes it; after the flop its caption is cleared.
TEST_F(BettingTest, LargeBlindClosingAfterTheFlopShowsNoChecked) {
  Seat({0, 5000, 5000, 5000, 0, 0, 0, 0});
  StartHand(8);  // dealer 2, small blind 3, large blind 4
  game.InHand[3] = false;
  --game.PlayersInHand;
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  ASSERT_EQ(game.CurrentPlayer, 4);
  rnd.Push({kNoRaise, kNoRaise});
  Tick();
  Tick();
  EXPECT_EQ(Running(), TimerId::DealTurn);
  EXPECT_EQ(game.lblBet[4].Caption, "");
}

// Every street's round closes into its next step when all check.
TEST_F(BettingTest, EachStreetClosesIntoItsNextStep) {
  const std::pair<TimerId, TimerId> streets[] = {{TimerId::DealFlop, TimerId::DealTurn},
                                                 {TimerId::DealTurn, TimerId::DealRiver},
                                                 {TimerId::DealRiver, TimerId::HandOver}};
  for (auto [deal, next] : streets) {
    Seat({0, 5000, 5000, 5000, 0, 0, 0, 0});
    StartHand(8);
    DealStreet(deal, 37, 80, 40);
    for (int s = 0; s < 3; ++s) rnd.Push(kNoRaise);
    for (int guard = 0; guard < 10 && Running() != next; ++guard) Tick();
    EXPECT_EQ(Running(), next);
    EXPECT_EQ(rnd.Left(), 0u);
  }
}

TEST_F(BettingTest, UnraisedComputerLargeBlindClosesWithChecked) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(5);  // dealer 6, blinds 7 and 8, seat 1 first
  DealHoleCards(50, 0);
  Tick();
  ASSERT_TRUE(ButtonsUp());
  Click(2);  // player 1 calls 200
  EXPECT_EQ(game.lblBet[1].Caption, "Called $200");
  for (int s = 2; s <= 7; ++s) rnd.Push(kStay), rnd.Push(kNoRaise);
  for (int s = 2; s <= 7; ++s) Tick();
  // Seat 7's call brings play to the large blind: the round closes in that tick.
  EXPECT_EQ(game.lblBet[8].Caption, "Checked");
  EXPECT_EQ(Running(), TimerId::DealFlop);
  EXPECT_EQ(game.Pot, 1600);
}

TEST_F(BettingTest, Player1AsUnraisedLargeBlindHasTheOption) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(6);  // dealer 7, small blind 8, large blind 1
  DealHoleCards(50, 0);
  for (int s = 2; s <= 8; ++s) rnd.Push(kStay), rnd.Push(kNoRaise);
  TickWhile(TimerId::BetHole);
  ASSERT_TRUE(ButtonsUp());
  EXPECT_EQ(game.lblBet[1].Caption, "Amount to Call: $0");
  EXPECT_TRUE(game.cmdPlay[1].Enabled);
  EXPECT_FALSE(game.cmdPlay[2].Enabled);
  EXPECT_TRUE(game.cmdPlay[3].Enabled);
  EXPECT_TRUE(game.cmdPlay[4].Enabled);
  Click(1);
  EXPECT_EQ(Running(), TimerId::DealFlop) << "player 1's check closes the round";
}

// Short-handed, player 1 as the unraised large blind still gets the option.
TEST_F(BettingTest, Player1LargeBlindOptionShortHanded) {
  const std::array<int32_t, 8> tables[] = {
      {5000, 0, 0, 0, 5000, 0, 0, 0},     // heads up: player 1 deals and is the large blind
      {5000, 0, 5000, 0, 5000, 0, 0, 0},  // three-handed: dealer 3, blinds 5 and 1
  };
  for (const auto& chips : tables) {
    Seat(chips);
    StartHand(chips[2] ? 2 : 8);
    ASSERT_EQ(game.LargeBlindSeat, 1);
    DealHoleCards(50, 0);
    for (int s = 2; s <= 8; ++s)
      if (chips[s - 1] > 0) rnd.Push({kStay, kNoRaise});
    TickWhile(TimerId::BetHole);
    ASSERT_TRUE(ButtonsUp());
    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ(game.lblBet[1].Caption, "Amount to Call: $0");
    EXPECT_TRUE(game.cmdPlay[1].Enabled);
    EXPECT_FALSE(game.cmdPlay[2].Enabled);
    EXPECT_TRUE(game.cmdPlay[3].Enabled);
    game.cmdPlay[1].Visible = false;  // the next hand starts afresh
  }
}

// Player 1 due while holding the mark: the round closes, except pre-flop
// while nobody has raised. With nothing to call, Bet/Raise stays on after
// the flop whoever the large blind is.
TEST_F(BettingTest, Player1DueAsTheClosingSeat) {
  struct Case {
    TimerId deal;  // the street's deal step; DealHole for pre-flop
    int32_t highBet;
    bool asked;
  };
  const Case cases[] = {{TimerId::DealHole, 400, false},
                        {TimerId::DealHole, 200, true},
                        {TimerId::DealFlop, 0, false},
                        {TimerId::DealTurn, 400, false}};
  for (const Case& c : cases) {
    Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
    StartHand(2);  // dealer 3, large blind 5
    if (c.deal == TimerId::DealHole) {
      DealHoleCards(50, 0);
    } else {
      DealStreet(c.deal, 37, 50, 0);
    }
    game.StopAllHandTimers();
    game.HighBetIndex = 1;
    game.HighBetValue = c.highBet;
    game.RoundBet[1] = c.highBet;
    game.CurrentPlayer = 1;
    game.Enable(c.deal == TimerId::DealHole   ? TimerId::BetHole
                : c.deal == TimerId::DealFlop ? TimerId::BetFlop
                                              : TimerId::BetTurn);
    Tick();
    EXPECT_EQ(ButtonsUp(), c.asked) << static_cast<int>(c.deal) << " " << c.highBet;
    if (!c.asked) {
      EXPECT_TRUE(Running().has_value());
    }
  }

  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);
  DealStreet(TimerId::DealFlop, 37, 50, 0);
  game.StopAllHandTimers();
  game.CurrentPlayer = 1;
  game.Enable(TimerId::BetFlop);
  Tick();
  ASSERT_TRUE(ButtonsUp());
  EXPECT_TRUE(game.cmdPlay[1].Enabled);
  EXPECT_FALSE(game.cmdPlay[2].Enabled);
  EXPECT_TRUE(game.cmdPlay[3].Enabled);
}

TEST_F(BettingTest, Player1WithoutChipsPreFlopMayOnlyCheckOrFold) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(5);
  DealHoleCards(50, 0);
  game.Bank[1] = 0;
  game.RoundBet[1] = 200;
  game.HighBetValue = 400;
  game.StopAllHandTimers();
  game.Enable(TimerId::BetHole);
  game.cmdPlay[1].Visible = false;
  game.CurrentPlayer = 1;
  Tick();
  EXPECT_TRUE(game.cmdPlay[1].Enabled);
  EXPECT_FALSE(game.cmdPlay[2].Enabled);
  EXPECT_FALSE(game.cmdPlay[3].Enabled);
  EXPECT_TRUE(game.cmdPlay[4].Enabled);
}

TEST_F(BettingTest, TurnBetOfFactorOne) {
  struct Case {
    float stack;
    const char* caption;
    int32_t pot;
  } cases[] = {{5000, "Bet $200", 200}, {900, "Checked", 0}};
  for (const auto& c : cases) {
    Seat({0, 5000, 5000, 0, 0, 0, 0, 0});
    StartHand(8);  // dealer 2, seat 3 small blind
    DealStreet(TimerId::DealTurn, 37, 80, 40);
    ASSERT_EQ(game.CurrentPlayer, 3);
    game.Bank[3] = c.stack;
    game.Pot = 0;
    rnd.Push({kStay, 0.0f});  // bets; f = Round(0 x 19 + 1) = 1
    Tick();
    EXPECT_EQ(game.lblBet[3].Caption, c.caption);
    EXPECT_EQ(game.Pot, c.pot);
    EXPECT_TRUE(game.HasRaised[3]) << "on the turn the decision itself marks the seat";
  }
}

// f = 7 on $21,000: 7 x 5 / 100 x 21,000 / 100 is 73.4999.. in double but
// 73.5 once rounded to single precision, which table 1 does: $7,400.
TEST_F(BettingTest, TableOneRoundsTheBetQuotientToSinglePrecision) {
  Seat({0, 5000, 5000, 0, 0, 0, 0, 0});
  StartHand(8);
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  game.Bank[3] = 21000;
  rnd.Push({kStay, 6.0f / 19});
  Tick();
  EXPECT_EQ(game.lblBet[3].Caption, "Bet $7,400");
}

// With nothing to call after the flop a bet reads "Bet $" into an empty
// round and "Raised to $" when the round already holds a bet the seat has
// matched (the mark came back to the lowest of equal bets).
TEST_F(BettingTest, NothingToCallBetWordFollowsTheHighBet) {
  for (auto [highBet, caption] : {std::pair{0, "Bet $200"}, std::pair{200, "Raised to $400"}}) {
    Seat({0, 5000, 5000, 5000, 0, 0, 0, 0});
    StartHand(8);  // dealer 2
    DealStreet(TimerId::DealFlop, 37, 80, 40);
    game.HighBetValue = highBet;
    game.HighBetIndex = highBet ? 2 : 0;
    game.RoundBet[2] = game.RoundBet[3] = highBet;
    game.Bank[3] = 4000;
    rnd.Push({kStay, 0.0f});  // f = 1: 5 % of 4,000
    Tick();
    EXPECT_EQ(game.lblBet[3].Caption, caption);
    EXPECT_EQ(game.HighBetIndex, 3);
  }
}

TEST_F(BettingTest, FlopBetThatRoundsToNothingLeavesTheSeatFreeToBetAgain) {
  Seat({0, 5000, 5000, 0, 0, 0, 0, 0});
  StartHand(8);
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  game.Bank[3] = 900;
  rnd.Push({kStay, 0.0f});
  Tick();
  EXPECT_EQ(game.lblBet[3].Caption, "Checked");
  EXPECT_FALSE(game.HasRaised[3]);
}

TEST_F(BettingTest, PreFlopRaiseToSixHundred) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);  // dealer 3, blinds 4 and 5, seat 6 first
  DealHoleCards(90, 25);
  // stays, raises, f = Round(0.1 x 9 + 1) = 2: Round((400 + 200 - 0) / 100) x 100
  rnd.Push({kStay, 0.0f, 0.1f});
  Tick();
  EXPECT_EQ(game.lblBet[6].Caption, "Raised to $600");
  EXPECT_EQ(game.HighBetValue, 600);
  EXPECT_EQ(game.HighBetIndex, 6);
  EXPECT_TRUE(game.HasRaised[6]);
}

TEST_F(BettingTest, FlopRaiseToNineteenHundred) {
  Seat({0, 10000, 10000, 0, 0, 0, 0, 0});
  StartHand(8);  // dealer 2
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  // Seat 3 has bet 1,000; seat 2 raises with f = Round(0.05 x 19 + 1) = 2:
  // (9,000 x 0.1 + 1,000) / 100 = 19.
  game.HighBetValue = 1000;
  game.HighBetIndex = 3;
  game.RoundBet[3] = 1000;
  game.CurrentPlayer = 2;
  game.PreviousPlayer = 1;
  rnd.Push({kStay, 0.0f, 0.05f});
  game.Bank[2] = 10000;
  Tick();
  EXPECT_EQ(game.lblBet[2].Caption, "Raised to $1,900");
  EXPECT_EQ(game.RoundBet[2], 1900);
  EXPECT_FLOAT_EQ(game.Bank[2], 8100);
}

TEST_F(BettingTest, ShortStackCallsAllIn) {
  for (float second : {kNoRaise, 0.0f}) {  // decided to call, or to raise
    Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
    StartHand(2);
    DealHoleCards(90, 25);
    game.Bank[6] = 150;
    rnd.Push({kStay, second, 0.5f});
    Tick();
    EXPECT_EQ(game.lblBet[6].Caption, "Called $150 All In");
    EXPECT_EQ(game.HighBetValue, 200);
    EXPECT_EQ(game.HighBetIndex, 5);
  }
}

TEST_F(BettingTest, RaiseLargerThanTheStackGoesAllIn) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);
  DealHoleCards(90, 25);
  game.Bank[6] = 500;
  rnd.Push({kStay, 0.0f, 0.5f});
  Tick();
  EXPECT_EQ(game.lblBet[6].Caption, "Raised to $500 All In");
  EXPECT_EQ(game.HighBetIndex, 6);
}

TEST_F(BettingTest, ComputerWithoutChipsFacingABetStaysAndShowsChecked) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);
  DealHoleCards(10, 0);
  game.Bank[6] = 0;
  rnd.Push(kNoRaise);  // would fold, but a seat without chips never folds
  Tick();
  EXPECT_EQ(game.lblBet[6].Caption, "Checked");
  EXPECT_TRUE(game.InHand[6]);
}

TEST_F(BettingTest, FoldThatLeavesOneSeatGoesStraightToTheHandEnd) {
  Seat({0, 5000, 5000, 0, 0, 0, 0, 0});
  StartHand(8);  // dealer 2 posts the large blind, seat 3 small blind acts first
  DealHoleCards(10, 0);
  rnd.Push(kNoRaise);
  Tick();
  EXPECT_EQ(game.lblBet[3].Caption, "Folded");
  EXPECT_FALSE(game.icard[3].Visible);
  EXPECT_EQ(Running(), TimerId::HandOver);
}

TEST_F(BettingTest, AllInFlopClosesAfterOneAction) {
  Seat({0, 5000, 5000, 5000, 0, 0, 0, 0});
  StartHand(8);
  for (int s = 2; s <= 4; ++s) game.Bank[s] = 0;
  DealStreet(TimerId::DealFlop, 37, 80, 40);
  for (int s = 2; s <= 4; ++s) game.Bank[s] = 0;
  rnd.Push(0.0f);
  Tick();
  EXPECT_EQ(game.HighBetIndex, 3);  // the first seat after dealer 2 checked
  EXPECT_EQ(game.lblBet[3].Caption, "");
  EXPECT_EQ(Running(), TimerId::DealTurn);
}

TEST_F(BettingTest, TickAtASeatOutOfTheHandOnlyMovesOn) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);
  DealHoleCards(50, 0);
  game.InHand[6] = false;
  Tick();
  EXPECT_EQ(game.CurrentPlayer, 7);
  EXPECT_EQ(game.PreviousPlayer, 6);
  EXPECT_EQ(rnd.Left(), 0u);
}

// Player 1, the unraised large blind, folds although Check is free; the
// small blind has folded and the others in the hand are all in for less
// than it, so the search after the fold hands the mark to the folded small
// blind. The walk stops there and the round closes.
TEST_F(BettingTest, MarkHandedToAFoldedSeatStillClosesTheRound) {
  Seat({5000, 0, 50, 80, 0, 0, 0, 5000});
  StartHand(3);  // dealer 4, small blind 8, large blind 1, seat 3 first
  DealHoleCards(50, 0);
  rnd.Push({kStay, kNoRaise, kStay, kNoRaise});  // seats 3 and 4 call all in
  rnd.Push(kNoRaise);                            // seat 8 folds
  TickWhile(TimerId::BetHole);
  ASSERT_TRUE(ButtonsUp());
  ASSERT_TRUE(game.cmdPlay[1].Enabled) << "Check is free";
  Click(4);
  ASSERT_EQ(game.HighBetIndex, 8);
  ASSERT_FALSE(game.InHand[8]);
  rnd.Push({kStay, kNoRaise});  // seat 3 stays in for nothing
  Tick();
  EXPECT_EQ(game.lblBet[3].Caption, "Checked");
  EXPECT_EQ(Running(), TimerId::DealFlop);
  EXPECT_EQ(rnd.Left(), 0u);
  // Two all-in seats play the board out to the showdown.
  rnd.fallback = &seeded;
  for (int guard = 0; guard < 200 && Running() && Running() != TimerId::HandOver; ++guard) Tick();
  EXPECT_EQ(Running(), TimerId::HandOver);
}

// The same on every street, set up directly: the mark sits on folded seat 8,
// seat 3 is all in, seat 5 still holds chips and acts once more; then the
// walk reaches seat 8 and the round closes. With the mark on player 1's own
// folded seat, his large-blind option no longer holds the round open.
TEST_F(BettingTest, FoldedClosingSeatClosesTheRoundOnEveryStreet) {
  struct Street {
    TimerId own, next;
    int16_t betRound;
  };
  const Street streets[] = {{TimerId::BetHole, TimerId::DealFlop, 1},
                            {TimerId::BetFlop, TimerId::DealTurn, 2},
                            {TimerId::BetTurn, TimerId::DealRiver, 3},
                            {TimerId::BetRiver, TimerId::HandOver, 4}};
  for (const int16_t mark : {8, 1}) {
    for (const Street& street : streets) {
      SCOPED_TRACE("street " + std::to_string(street.betRound) + ", mark " + std::to_string(mark));
      Seat({5000, 0, 500, 0, 5000, 0, 0, 5000});
      StartHand(8);
      game.StopAllHandTimers();
      rnd.fallback = nullptr;
      UseOdds(50, 0);
      game.BetRound = street.betRound;
      const int32_t high = street.betRound == 1 ? 200 : 0;
      game.RoundBet = {0, 0, 0, 0, 0, high, 0, 0, high};
      game.RoundBet[3] = 0;
      game.Bank[3] = 0;
      game.InHand[1] = game.InHand[8] = false;
      game.PlayersInHand = 2;
      game.HighBetIndex = mark;
      game.HighBetValue = high;  // pre-flop the unraised large blind
      game.CurrentPlayer = 3;
      game.PreviousPlayer = 1;
      game.Enable(street.own);
      if (high > 0)
        rnd.Push({kStay, kNoRaise});  // seat 3 faces a bet
      else
        rnd.Push(kNoRaise);  // seat 3 checks
      Tick();
      ASSERT_EQ(game.CurrentPlayer, 5) << "the seat with chips is next";
      if (street.betRound > 1) rnd.Push(kNoRaise);  // seat 5 checks
      Tick();
      EXPECT_EQ(Running(), street.next);
      EXPECT_EQ(game.CurrentPlayer, mark);
      EXPECT_EQ(rnd.Left(), 0u);
    }
  }
}

TEST(ComputerDecision, DrawsOnlyTheStepsReached) {
  ScriptedRandom rnd{0.5f};
  ComputerTurn preFlopNothingToCall{.preFlop = true, .highBetValue = 200, .roundBet = 200};
  EXPECT_EQ(DecideComputerSeat(rnd, preFlopNothingToCall).action, ComputerAction::NoAction);
  EXPECT_EQ(rnd.Left(), 1u);
  ComputerTurn fold{.preFlop = true, .highBetValue = 200, .stack = 1000, .callPercent = 40};
  EXPECT_EQ(DecideComputerSeat(rnd, fold).action, ComputerAction::Fold);
  EXPECT_EQ(rnd.Left(), 0u);
}

TEST(ComputerDecision, BetQuotientRoundsBeforeRoundOnlyAtTableOne) {
  // f = 1 on 4,999.99: 2.4999995 in double rounds to 2, but in single
  // precision the quotient is 2.5, which still rounds to 2 (half to even).
  ComputerTurn t{.preFlop = false, .stack = 5000, .raisePercent = 100};
  for (auto q : {BetQuotient::Single, BetQuotient::Double}) {
    t.quotient = q;
    ScriptedRandom rnd{0.0f, 0.0f};
    EXPECT_EQ(DecideComputerSeat(rnd, t).amount, 200);
  }
  t.stack = 7000;  // 3.5 rounds to 4 either way
  ScriptedRandom rnd{0.0f, 0.0f};
  EXPECT_EQ(DecideComputerSeat(rnd, t).amount, 400);
  // f = 7 on 21,000: 73.5 in single precision, 73.4999.. in double.
  t.stack = 21000;
  for (auto [q, amount] : {std::pair{BetQuotient::Single, 7400}, {BetQuotient::Double, 7300}}) {
    t.quotient = q;
    ScriptedRandom draws{0.0f, 6.0f / 19};
    EXPECT_EQ(DecideComputerSeat(draws, t).amount, amount);
  }
}

// Each case's draws are all used: a step reached always draws, whatever
// its outcome. r x 100 equal to a percentage stays and bets, but does not
// raise; the factor's sum r x 9 + 1 or r x 19 + 1 is single precision.
TEST(ComputerDecision, ComparisonsDrawsAndFactors) {
  const ComputerTurn preFlop{
      .preFlop = true, .highBetValue = 200, .stack = 5000, .callPercent = 100, .raisePercent = 100};
  ComputerTurn flopBet = preFlop;
  flopBet.preFlop = false;
  flopBet.highBetValue = 0;
  flopBet.stack = 10000;
  ComputerTurn flopRaise = flopBet;
  flopRaise.highBetValue = 1000;
  auto with = [](ComputerTurn t, auto change) {
    change(t);
    return t;
  };
  struct Case {
    const char* what;
    ComputerTurn turn;
    std::vector<float> draws;
    ComputerAction action;
    int32_t amount;
  };
  const Case cases[] = {
      {"stays at r x 100 = CallPercent",
       with(preFlop, [](auto& t) { t.callPercent = 50, t.raisePercent = 0; }),
       {0.5f, 0.999f},
       ComputerAction::Call,
       200},
      {"folds above it",
       with(preFlop, [](auto& t) { t.callPercent = 50; }),
       {0.51f},
       ComputerAction::Fold,
       0},
      {"no raise at r x 100 = RaisePercent",
       with(preFlop, [](auto& t) { t.raisePercent = 50; }),
       {0.0f, 0.5f},
       ComputerAction::Call,
       200},
      // 0.16666667 x 9 + 1 is 2.5 in single precision (f = 2), 2.50000004 in double.
      {"raise below it, factor summed in single precision",
       with(preFlop, [](auto& t) { t.raisePercent = 50; }),
       {0.0f, 0.49f, 0.1666666716337204f},
       ComputerAction::Raise,
       600},
      {"pre-flop f = 8 stays 8", preFlop, {0.0f, 0.0f, 0.75f}, ComputerAction::Raise, 1800},
      {"pre-flop f = 9 becomes 10", preFlop, {0.0f, 0.0f, 0.85f}, ComputerAction::Raise, 2200},
      {"a seat that has raised still draws for a raise",
       with(preFlop, [](auto& t) { t.hasRaised = true; }),
       {0.0f, 0.0f},
       ComputerAction::Call,
       200},
      {"a seat without chips that raises still draws its factor",
       with(preFlop, [](auto& t) { t.stack = 0; }),
       {0.0f, 0.0f, 0.5f},
       ComputerAction::Raise,
       0},
      {"bets at r x 100 = RaisePercent",
       with(flopBet, [](auto& t) { t.raisePercent = 50; }),
       {0.5f, 0.07894737273454666f},
       ComputerAction::Bet,
       1000},
      {"a seat without chips draws and checks",
       with(flopBet, [](auto& t) { t.stack = 0; }),
       {0.0f},
       ComputerAction::Check,
       0},
      {"flop bet f = 16 stays 16", flopBet, {0.0f, 0.8f}, ComputerAction::Bet, 8000},
      {"flop f = 17 becomes 20", flopBet, {0.0f, 0.85f}, ComputerAction::Bet, 10000},
      // The call plus 80 % of the other 9,000; f = 17 jumps to the whole stack.
      {"flop raise f = 16 stays 16", flopRaise, {0.0f, 0.0f, 0.8f}, ComputerAction::Raise, 8200},
      {"flop raise f = 17 becomes 20",
       flopRaise,
       {0.0f, 0.0f, 0.85f},
       ComputerAction::Raise,
       10000},
      // 0.07894737 x 19 + 1 is 2.5 in single precision (f = 2): the call plus
      // 10 % of the other 9,000.
      {"flop raise, factor summed in single precision",
       flopRaise,
       {0.0f, 0.0f, 0.07894737273454666f},
       ComputerAction::Raise,
       1900},
      {"a call cut to 151.5 puts in 152",
       with(preFlop, [](auto& t) { t.stack = 151.5, t.raisePercent = 0; }),
       {0.0f, 0.5f},
       ComputerAction::Call,
       152},
      {"a call cut to 150.5 puts in 150",
       with(preFlop, [](auto& t) { t.stack = 150.5, t.raisePercent = 0; }),
       {0.0f, 0.5f},
       ComputerAction::Call,
       150},
  };
  for (const Case& c : cases) {
    ScriptedRandom rnd;
    for (float r : c.draws) rnd.Push(r);
    const ComputerDecision d = DecideComputerSeat(rnd, c.turn);
    EXPECT_EQ(d.action, c.action) << c.what;
    EXPECT_EQ(d.amount, c.amount) << c.what;
    EXPECT_EQ(rnd.Left(), 0u) << c.what;
  }
}

TEST(ComputerDecision, FactorsAboveTheirTopJump) {
  // Pre-flop 0.99 x 9 + 1 = 9.91 -> 10; over a high bet of 200: 11 x 200.
  ScriptedRandom rnd{0.0f, 0.0f, 0.99f};
  ComputerTurn t{
      .preFlop = true, .highBetValue = 200, .stack = 100000, .callPercent = 90, .raisePercent = 25};
  EXPECT_EQ(DecideComputerSeat(rnd, t).amount, 2200);
}

}  // namespace holdem::testing
