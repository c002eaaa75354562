#include "tournament/OtherTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::FakeHost;
using testing::ScriptedRandom;

class OtherTablesTest : public ::testing::Test {
 protected:
  OtherTablesTest() {
    g.Players = 80;
    g.SmallBlind = 100;
  }

  // Seat s of table t holds these chips.
  void Chips(int t, std::initializer_list<std::pair<int, int32_t>> seats) {
    for (auto [s, chips] : seats) g.roster.PlayerBank[SlotOf(t, s)] = chips;
  }
  int32_t BankAt(int t, int s) const { return g.roster.PlayerBank[SlotOf(t, s)]; }
  void Shuffle() {
    for (int i = 0; i < 52; ++i) rnd.Push(0.0f);
  }

  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd};
};

// The end of a hand at table 2, with what each seat put in and its code.
struct ShowdownSeat {
  int seat;
  int32_t total;
  int16_t code;      // 0: folded
  int32_t kept = 0;  // chips the seat still holds
};

TEST_F(OtherTablesTest, ShowdownSplitsPaysBackAndReportsOddPots) {
  struct Case {
    const char* what;
    std::vector<ShowdownSeat> seats;
    std::vector<int32_t> paid;  // by seat 1..8
    const char* box;
  };
  const Case cases[] = {
      {"$300 for two", {{2, 150, 61}, {5, 150, 61}}, {0, 200, 0, 0, 100, 0, 0, 0}, nullptr},
      {"$500 for three",
       {{1, 100, 40}, {3, 200, 40}, {4, 100, 40}, {6, 100, 0}},
       {200, 0, 200, 100, 0, 0, 0, 0},
       nullptr},
      {"pay-back",
       {{1, 500, 11}, {2, 1000, 150}, {3, 300, 0}},
       {1300, 500, 0, 0, 0, 0, 0, 0},
       nullptr},
      {"folded seat above the winner gets nothing back",
       {{1, 200, 11}, {2, 900, 0}},
       {1100, 0, 0, 0, 0, 0, 0, 0},
       nullptr},
      {"$350 for three",
       {{1, 100, 139}, {2, 100, 139}, {3, 100, 139}, {4, 50, 0}},
       {117, 117, 117, 0, 0, 0, 0, 0},
       "Total Pot: 350   Total Paid: 351   Paid Back: 0   Winners: 3"},
      // $101 left for two: the half dollar is rounded with the stack it joins.
      {"odd pot for two, kept $1",
       {{1, 151, 61, 1}, {2, 150, 61}},
       {152, 150, 0, 0, 0, 0, 0, 0},
       "Total Pot: 301   Total Paid: 300   Paid Back: 0   Winners: 2"},
      // $101 paid back, then $50.50 a winner: the paid sum rounds as it grows
      // (351.5 to 352, 402.5 to 402), so it meets the pot and no box shows.
      {"odd pay-back before half-dollar shares",
       {{1, 100, 61}, {2, 100, 61}, {3, 201, 150}, {4, 1, 0}},
       {150, 150, 101, 0, 0, 0, 0, 0},
       nullptr},
  };
  for (const Case& c : cases) {
    SeatState seats;
    for (const ShowdownSeat& s : c.seats) {
      seats.TableBank[s.seat] = s.kept;
      seats.InHand[s.seat] = s.code != 0;
      seats.HandRank[s.seat] = s.code;
      seats.BetTotal[s.seat] = s.total / 2;  // the rest in the last round
      seats.RoundBet[s.seat] = s.total - s.total / 2;
      seats.Pot += s.total;
    }
    const TablePayout payout = PlayTableShowdown(seats);
    for (int s = 1; s <= 8; ++s)
      EXPECT_EQ(seats.TableBank[s], c.paid[s - 1]) << c.what << ", seat " << s;
    EXPECT_EQ(PayoutMismatch(payout), c.box ? c.box : "") << c.what;
  }
}

// A played hand whose payout does not add up shows it: two all-in seats of
// $151 and $150 split a board royal flush, and the odd dollar is lost.
TEST_F(OtherTablesTest, APayoutThatDoesNotAddUpIsShown) {
  SeededRandom seeded{5};
  rnd.fallback = &seeded;  // the betting after the flop, with no chips left
  Chips(2, {{3, 151}, {6, 150}});
  g.NumTables = 2;
  g.TableDealer[2] = 4;  // moves on to seat 6: seat 3 small blind
  // The shuffle's draws that put ten to ace of hearts (cards 9..13) on the
  // board, dealt from Shuffled(16)..(20); the other cards keep their order.
  std::vector<int16_t> order;
  for (int16_t c = 1; c <= 52; ++c)
    if (c < 9 || c > 13) order.push_back(c);
  order.insert(order.begin() + 16, {9, 10, 11, 12, 13});
  std::array<int16_t, 52> deck{};
  for (int k = 0; k < 52; ++k) deck[k] = static_cast<int16_t>(k + 1);
  for (int i = 0; i < 52; ++i) {
    const int n = 51 - i;
    const int j = static_cast<int>(std::find(deck.begin(), deck.end(), order[i]) - deck.begin());
    rnd.Push(n == 0 ? 0.0f : static_cast<float>(j) / static_cast<float>(n));
    deck[j] = deck[n];
  }
  rnd.Push({0.0f, 0.99f});  // the small blind calls all in and does not raise
  g.PlayOtherTables();

  ASSERT_EQ(g.Shuffled[16], 9);
  ASSERT_EQ(g.Shuffled[20], 13);
  EXPECT_EQ(BankAt(2, 3) + BankAt(2, 6), 300);
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  EXPECT_EQ(host.msgBoxes[0].text, "Total Pot: 301   Total Paid: 300   Paid Back: 0   Winners: 2");
  EXPECT_EQ(host.msgBoxes[0].title, kAppTitle);
}

TEST_F(OtherTablesTest, NoHandWithoutTwoPlayersWithChips) {
  g.NumTables = 3;
  Chips(2, {{4, 5000}});  // one player
  g.TableDealer[2] = 6;
  g.PlayOtherTables();  // table 3 is empty; no draw is made
  EXPECT_EQ(BankAt(2, 4), 5000);
  EXPECT_EQ(g.TableDealer[2], 6);
  EXPECT_EQ(g.TableDealer[3], 0);
  EXPECT_TRUE(host.msgBoxes.empty());
}

TEST_F(OtherTablesTest, SingleTableGameHasNoOtherTables) {
  Chips(2, {{1, 5000}, {2, 5000}});  // left over, not in play
  for (int16_t n : {0, 1}) {
    g.NumTables = n;
    g.PlayOtherTables();
  }
  EXPECT_EQ(BankAt(2, 1), 5000);
  EXPECT_EQ(g.TableDealer[2], 0);
}

// Three players; the large blind is short. Both others fold, and the large
// blind takes the blinds without a flop.
TEST_F(OtherTablesTest, FoldsBeforeTheFlopLeaveTheShortLargeBlindThePot) {
  Chips(4, {{2, 3000}, {5, 3000}, {7, 150}});
  g.NumTables = 4;
  g.TableDealer[4] = 1;  // moves on to seat 2: seat 5 small, seat 7 large
  g.CallPercent = 50;    // kept while the seats are not rated
  Shuffle();
  rnd.Push({0.99f, 0.99f});  // the button folds, then the small blind
  g.PlayOtherTables();

  EXPECT_EQ(g.TableDealer[4], 2);
  EXPECT_EQ(g.LargeBlindSeat, 7);
  EXPECT_EQ(g.HighBetValue, 200);  // the short blind still sets the high bet
  EXPECT_EQ(BankAt(4, 7), 250);
  EXPECT_EQ(BankAt(4, 5), 2900);
  EXPECT_EQ(BankAt(4, 2), 3000);
  EXPECT_EQ(g.CardsKnown, 2);  // no later street
  EXPECT_EQ(rnd.Left(), 0u);
}

// Heads up, the button posts the large blind; the small blind acts first and
// its call closes the round at once. Every later street is checked through.
TEST_F(OtherTablesTest, HeadsUpButtonIsTheLargeBlindAndGetsNoOption) {
  Chips(2, {{3, 4000}, {6, 4000}});
  g.NumTables = 2;
  g.TableDealer[2] = 4;  // moves on to seat 6
  g.CallPercent = 50;
  g.RaisePercent = 0;
  Shuffle();
  rnd.Push({0.0f, 0.99f});  // the small blind stays and does not raise
  for (int street = 2; street <= 4; ++street) rnd.Push({0.99f, 0.99f});  // two checks
  g.PlayOtherTables();

  EXPECT_EQ(g.SmallBlindSeat, 3);
  EXPECT_EQ(g.LargeBlindSeat, 6);
  EXPECT_EQ(rnd.Left(), 0u);
  EXPECT_EQ(g.BetTotal[3], 200);
  EXPECT_EQ(g.BetTotal[6], 200);
  EXPECT_EQ(BankAt(2, 3) + BankAt(2, 6), 8000);
  EXPECT_EQ(g.CardsKnown, 7);
}

// The button always moves on, also from a seat that holds chips.
TEST_F(OtherTablesTest, ButtonMovesAtLeastOneSeat) {
  SeededRandom seeded{3};
  rnd.fallback = &seeded;
  Chips(2, {{3, 4000}, {6, 4000}});
  g.NumTables = 2;
  g.TableDealer[2] = 3;
  g.PlayOtherTables();
  EXPECT_EQ(g.TableDealer[2], 6);
  EXPECT_EQ(g.LargeBlindSeat, 6);
}

// Unlike table 1, the other tables keep the bet's quotient in double
// precision: f = 7 on $21,000 is 73.4999.., so the bet is $7,300.
TEST_F(OtherTablesTest, BetQuotientStaysInDoublePrecision) {
  Chips(2, {{3, 21200}, {6, 4000}});
  g.NumTables = 2;
  g.TableDealer[2] = 4;  // moves on to seat 6: seat 3 small blind
  Shuffle();
  rnd.Push({0.0f, 0.99f});      // the small blind calls
  rnd.Push({0.0f, 6.0f / 19});  // on the flop seat 3 (a pair of jacks) bets, f = 7
  rnd.Push(0.999f);             // seat 6 folds
  g.PlayOtherTables();

  EXPECT_EQ(rnd.Left(), 0u);
  EXPECT_EQ(g.BetTotal[3], 200 + 7300);
  EXPECT_EQ(BankAt(2, 3), 21400);
}

// A round whose closing seat is not reached (it is not in the hand) stops
// after its thousandth turn: one check draw a turn.
TEST_F(OtherTablesTest, RoundEndsAfterAThousandTurns) {
  g.BetRound = 2;
  g.CardsKnown = 5;
  g.HighBetIndex = 8;
  g.CurrentPlayer = 2;
  for (int s : {2, 3}) {
    g.InHand[s] = true;
    g.TableBank[s] = 1000;
    g.HandRank[s] = 200;
  }
  g.PlayersInHand = 2;
  g.RaisePercent = 0;
  for (int i = 0; i < kMaxTurnsPerRound; ++i) rnd.Push(0.5f);
  PlayTableBettingRound(g, rnd);
  EXPECT_EQ(rnd.Left(), 0u);
  EXPECT_EQ(g.RoundBet[2] + g.RoundBet[3], 0);
}

// A seat that is all in is passed over: on the flop seats 2 and 4 check, one
// draw each, and the round closes at seat 2.
TEST_F(OtherTablesTest, SeatsWithoutChipsArePassedOver) {
  g.BetRound = 2;
  g.CardsKnown = 5;
  g.CurrentPlayer = 2;
  for (int s : {2, 3, 4}) {
    g.InHand[s] = true;
    g.TableBank[s] = s == 3 ? 0 : 1000;
    g.HandRank[s] = 200;
  }
  g.PlayersInHand = 3;
  rnd.Push({0.5f, 0.5f});
  PlayTableBettingRound(g, rnd);
  EXPECT_EQ(rnd.Left(), 0u);
  EXPECT_EQ(g.HighBetIndex, 2);
  EXPECT_EQ(g.PreviousPlayer, 4);
}

}  // namespace
}  // namespace holdem
