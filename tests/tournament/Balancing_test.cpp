#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::FakeHost;
using testing::ScriptedRandom;

class BalanceTablesTest : public ::testing::Test {
 protected:
  BalanceTablesTest() {
    g.Players = 80;
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
      g.roster.PlayerName[slot] = "P" + std::to_string(slot);
      g.roster.PlayerID[slot] = static_cast<int16_t>(slot);
    }
  }

  // Seats 1..count of the table hold chips, the rest are empty.
  void Seat(int table, int count) {
    for (int seat = 1; seat <= kSeatsPerTable; ++seat)
      g.roster.PlayerBank[SlotOf(table, seat)] = seat <= count ? 1000 : 0;
  }
  void Seat(std::initializer_list<int> counts) {
    int table = 1;
    for (int count : counts) Seat(table++, count);
  }
  int Count(int table) const {
    int n = 0;
    for (int seat = 1; seat <= kSeatsPerTable; ++seat)
      n += g.roster.PlayerBank[SlotOf(table, seat)] > 0;
    return n;
  }
  int IdAt(int slot) const { return g.roster.PlayerID[slot]; }

  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd};
};

TEST_F(BalanceTablesTest, SingleTableGameOnlyCountsOneTable) {
  g.Players = 8;
  Seat({3});
  g.lblGoodLuck.Caption = "Good Luck!";
  g.BalanceTables();
  EXPECT_EQ(g.NumTables, 1);
  EXPECT_EQ(g.lblGoodLuck.Caption, "Good Luck!");
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(BalanceTablesTest, TenFullTablesStayAsTheyAre) {
  Seat({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
  g.BalanceTables();
  EXPECT_EQ(g.NumTables, 10);
  EXPECT_EQ(g.PlayersLeft, 80);
  for (int slot = 1; slot <= 80; ++slot) EXPECT_EQ(IdAt(slot), slot);
}

TEST_F(BalanceTablesTest, ShortTableIsFilledFromTheHighestFullestTables) {
  Seat({8, 8, 4, 8, 8, 8, 8, 8, 8, 8});  // 76 left
  g.BalanceTables();
  // Table 10's first player, then table 9's, take table 3's first empty seats.
  EXPECT_EQ(IdAt(SlotOf(3, 5)), SlotOf(10, 1));
  EXPECT_EQ(IdAt(SlotOf(3, 6)), SlotOf(9, 1));
  EXPECT_EQ(Count(3), 6);
  EXPECT_EQ(Count(9), 7);
  EXPECT_EQ(Count(10), 7);
  EXPECT_EQ(g.NumTables, 10);
  EXPECT_EQ(g.PlayersLeft, 76);
}

TEST_F(BalanceTablesTest, LastTableClosesIntoTheFirstEmptySeats) {
  Seat({8, 7, 8, 8, 7, 8, 8, 8, 8, 2});  // 72 left: they fit on nine tables
  g.BalanceTables();
  EXPECT_EQ(IdAt(SlotOf(2, 8)), SlotOf(10, 1));
  EXPECT_EQ(IdAt(SlotOf(5, 8)), SlotOf(10, 2));
  EXPECT_EQ(Count(10), 0);
  EXPECT_EQ(g.NumTables, 9);
}

TEST_F(BalanceTablesTest, TwoTablesMergeIntoTheFinalTable) {
  Seat({5, 3});
  g.BalanceTables();
  EXPECT_EQ(Count(1), 8);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(IdAt(6), SlotOf(2, 1));
  EXPECT_EQ(IdAt(8), SlotOf(2, 3));
  EXPECT_EQ(g.NumTables, 1);
  EXPECT_EQ(g.lblGoodLuck.Caption, "Final Table!");
  EXPECT_EQ(host.sounds, std::vector<std::string>{"THREEMOVED"});
}

// The passes stop at an emptiest table of five beside a fullest of at most
// six, but two tables of four still merge. Five beside six is a stop even
// where moving on would never settle (three tables of five, six and six).
TEST_F(BalanceTablesTest, EvenTablesStopOnlyFromFivePlayersUp) {
  struct Case {
    std::initializer_list<int> counts;
    int16_t tables;
    int first, second, third;
  };
  const Case cases[] = {
      {{4, 4}, 1, 8, 0, 0}, {{5, 6}, 2, 5, 6, 0}, {{5, 5}, 2, 5, 5, 0}, {{5, 6, 6}, 3, 5, 6, 6}};
  for (const Case& c : cases) {
    for (int t = 1; t <= 3; ++t) Seat(t, 0);
    Seat(c.counts);
    g.BalanceTables();
    EXPECT_EQ(g.NumTables, c.tables) << Count(1) << " " << Count(2);
    EXPECT_EQ(Count(1), c.first);
    EXPECT_EQ(Count(2), c.second);
    EXPECT_EQ(Count(3), c.third);
  }
}

// Nine players never settle on two tables: from five and four a pass moves
// one player across and the next moves one back. The hundredth pass is the
// last, and it leaves table 1 with four.
TEST_F(BalanceTablesTest, NinePlayersOnTwoTablesStopAfterTheHundredthPass) {
  Seat({8, 1});
  g.BalanceTables();
  EXPECT_EQ(g.NumTables, 2);
  EXPECT_EQ(Count(1), 4);
  EXPECT_EQ(Count(2), 5);
}

TEST_F(BalanceTablesTest, PlayerOneStaysWhenTableOneIsFullest) {
  Seat({8, 5, 4});
  g.BalanceTables();
  EXPECT_EQ(IdAt(1), 1);
  // Table 1's second seat goes first, then its third.
  EXPECT_EQ(IdAt(SlotOf(3, 5)), 2);
  EXPECT_EQ(IdAt(SlotOf(2, 6)), 3);
  EXPECT_EQ(Count(1), 6);
  EXPECT_TRUE(host.sounds.empty());
}

// A game saved after player 1 went out and opened again: closing a table
// fills the empty seats but never player 1's slot.
TEST_F(BalanceTablesTest, ClosingATableLeavesPlayerOnesEmptySlotAlone) {
  Seat({4, 4, 2});
  g.roster.PlayerBank[1] = 0;
  g.roster.PlayerFinish[1] = 11;
  g.BalanceTables();
  EXPECT_EQ(IdAt(1), 1);
  EXPECT_EQ(IdAt(5), SlotOf(3, 1));
  EXPECT_EQ(IdAt(6), SlotOf(3, 2));
  EXPECT_EQ(Count(3), 0);
}

// Player 1 is out and the others would exactly fill tables 1..N-1 but for
// his slot: they do not fit on one table fewer, so no table closes; the
// tables are evened out instead and nobody sits beyond the tables in play.
TEST_F(BalanceTablesTest, PlayersWhoFitOnlyWithPlayerOnesSlotKeepTheirTable) {
  Seat({8, 8, 1});
  g.roster.PlayerBank[1] = 0;
  g.roster.PlayerFinish[1] = 17;
  g.BalanceTables();
  EXPECT_EQ(g.NumTables, 3);
  EXPECT_EQ(g.PlayersLeft, 16);
  EXPECT_EQ(Count(1), 6);
  EXPECT_EQ(Count(2), 5);
  EXPECT_EQ(Count(3), 5);
  EXPECT_EQ(Count(4), 0);
  EXPECT_EQ(IdAt(1), 1);
}

// With 63 tables in play the scan never weighs table 63 for the emptiest.
// Left with one player there while every other table holds seven, it would
// stay in play with nobody to play against; it closes instead, its player
// taking the first empty seat in slot order. Four players there are left
// alone: the scan takes six as the fewest, and six a table need no balancing.
TEST_F(BalanceTablesTest, TheScanPassesOverTable63ForTheEmptiestUnlessItsPlayerIsAlone) {
  struct Case {
    int others, last, tablesAfter, lastAfter, idInSlot8;
  };
  g.Players = 1000;
  for (const Case& c : {Case{7, 1, 62, 0, SlotOf(63, 1)}, Case{6, 4, 63, 4, 8}}) {
    SCOPED_TRACE(c.last);
    for (int slot = 1; slot <= kMaxSlots; ++slot)
      g.roster.PlayerID[slot] = static_cast<int16_t>(slot);
    for (int t = 1; t <= 62; ++t) Seat(t, c.others);
    Seat(63, c.last);
    g.BalanceTables();
    EXPECT_EQ(g.NumTables, c.tablesAfter);
    EXPECT_EQ(Count(63), c.lastAfter);
    EXPECT_EQ(IdAt(8), c.idInSlot8);
  }
}

TEST_F(BalanceTablesTest, TableOneGainsPlaySoundsOnlyForOneToSix) {
  struct Case {
    std::initializer_list<int> tables;
    bool soundOn;
    const char* sound;  // nullptr: none
  };
  const Case cases[] = {
      {{5, 2}, true, "TWOMOVED"},                              // 5 -> 7
      {{5, 2}, false, nullptr},   {{7, 4}, true, nullptr},     // 7 -> 6
      {{1, 7}, true, nullptr},                                 // 1 -> 8
      {{7, 1}, true, "MOVED"},    {{2, 6}, true, "SIXMOVED"},  // 2 -> 8
  };
  for (const Case& c : cases) {
    FakeHost h;
    Game game{h, rnd};
    game.Players = 80;
    game.mnuSound.Checked = c.soundOn;
    int table = 1;
    for (int count : c.tables) {
      for (int seat = 1; seat <= kSeatsPerTable; ++seat)
        game.roster.PlayerBank[SlotOf(table, seat)] = seat <= count ? 1000 : 0;
      ++table;
    }
    game.BalanceTables();
    if (c.sound)
      EXPECT_EQ(h.sounds, std::vector<std::string>{c.sound}) << *c.tables.begin();
    else
      EXPECT_TRUE(h.sounds.empty()) << *c.tables.begin();
  }
}

TEST_F(BalanceTablesTest, OddFieldSizeBalancesAsATournament) {
  g.Players = 50;
  Seat({2, 1});
  g.BalanceTables();
  EXPECT_EQ(g.NumTables, 1);
  EXPECT_EQ(Count(1), 3);
}

TEST(SetBlinds, FollowsTheScheduleAtItsThresholds) {
  struct Case {
    int16_t players, left;
    int32_t smallBlind;
  };
  const Case cases[] = {
      {8, 7, 100},      {8, 6, 200},       {8, 3, 600},      {8, 2, 1000},     {80, 61, 100},
      {80, 60, 200},    {80, 11, 1000},    {80, 4, 4000},    {80, 3, 8000},    {200, 161, 100},
      {200, 160, 200},  {200, 31, 1500},   {200, 4, 10000},  {200, 3, 15000},  {1000, 901, 100},
      {1000, 900, 200}, {1000, 16, 15000}, {1000, 8, 20000}, {1000, 4, 25000}, {1000, 3, 35000},
  };
  FakeHost host;
  ScriptedRandom rnd;
  for (const Case& c : cases) {
    Game g{host, rnd};
    g.Players = c.players;
    g.PlayersLeft = c.left;
    g.SetBlinds();
    EXPECT_EQ(g.SmallBlind, c.smallBlind) << c.players << " players, " << c.left << " left";
  }
}

// Each threshold itself: one player above it keeps its blind, the threshold
// gives the next step's blind (or the last column's).
TEST(SetBlinds, EveryThresholdIsStrict) {
  using Steps = std::vector<std::pair<int16_t, int32_t>>;
  const Steps steps8 = {{6, 100}, {4, 200}, {3, 400}, {2, 600}};
  const Steps steps80 = {{60, 100}, {50, 200},  {40, 400}, {30, 600},
                         {20, 800}, {10, 1000}, {5, 2000}, {3, 4000}};
  const Steps steps200 = {{160, 100}, {120, 200}, {80, 400},  {60, 600}, {50, 800}, {40, 1000},
                          {30, 1500}, {20, 2000}, {10, 4000}, {5, 7000}, {3, 10000}};
  const Steps steps1000 = {{900, 100},  {800, 200},  {700, 400},  {600, 600},  {500, 800},
                           {400, 1000}, {300, 1500}, {200, 2000}, {100, 4000}, {50, 7000},
                           {30, 10000}, {15, 15000}, {7, 20000},  {3, 25000}};
  struct Schedule {
    int16_t players;
    const Steps& steps;
    int32_t otherwise;
  };
  const Schedule schedules[] = {
      {8, steps8, 1000}, {80, steps80, 8000}, {200, steps200, 15000}, {1000, steps1000, 35000}};
  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd};
  for (const Schedule& schedule : schedules) {
    g.Players = schedule.players;
    for (size_t k = 0; k < schedule.steps.size(); ++k) {
      const auto [threshold, blind] = schedule.steps[k];
      const int32_t next =
          k + 1 < schedule.steps.size() ? schedule.steps[k + 1].second : schedule.otherwise;
      for (const auto& [left, expected] :
           {std::pair{threshold + 1, blind}, {threshold + 0, next}}) {
        g.PlayersLeft = static_cast<int16_t>(left);
        g.SetBlinds();
        EXPECT_EQ(g.SmallBlind, expected) << schedule.players << " players, " << left << " left";
      }
    }
  }
}

TEST(SetBlinds, UnknownFieldSizeKeepsTheBlind) {
  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd};
  g.Players = 50;
  g.PlayersLeft = 2;
  g.SmallBlind = 300;
  g.SetBlinds();
  EXPECT_EQ(g.SmallBlind, 300);
}

}  // namespace
}  // namespace holdem
