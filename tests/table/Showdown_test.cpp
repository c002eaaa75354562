#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::FakeHost;
using testing::ScriptedRandom;
using Best = std::array<int16_t, 5>;

// A table 1 at the end of the river betting, set up seat by seat.
class ShowdownTest : public ::testing::Test {
 protected:
  ShowdownTest() {
    g.Players = 8;
    g.NextFinisher = 8;
    g.SmallBlind = 100;
    for (int s = 1; s <= 8; ++s) {
      g.roster.PlayerName[s] = "Seat " + std::to_string(s);
      g.roster.PlayerID[s] = static_cast<int16_t>(s);
      g.HandRank[s] = 200;
      g.SeatCards[s][1] = static_cast<int16_t>(s);
      g.SeatCards[s][2] = static_cast<int16_t>(s + 20);
      g.icard[s] = {kCardBack, true};
      g.icard[s + 8] = {kCardBack, true};
      g.lblBet[s].Caption = "Checked";
    }
  }

  // A seat still in the hand: chips left, chips put in (the last `round` of
  // them in the river round) and its river evaluation.
  void In(int s, float left, int32_t total, int16_t code, Best best = {}, const char* name = "",
          int32_t round = 0) {
    Folded(s, left, total, round);
    g.InHand[s] = true;
    g.HandRank[s] = code;
    g.HandName[s] = name;
    for (int k = 0; k < 5; ++k) g.SeatBestRanks[s][k + 1] = best[k];
  }
  void Folded(int s, float left, int32_t total, int32_t round = 0) {
    g.Bank[s] = left;
    g.BetTotal[s] = total - round;
    g.RoundBet[s] = round;
  }

  void EndHand() {
    g.PlayersInHand = 0;
    for (int s = 1; s <= 8; ++s) g.PlayersInHand += g.InHand[s];
    g.Enable(TimerId::HandOver);
    g.TimerHandOver_Timer();
  }

  std::string Paid(int s) const { return g.lblPaid[s].Visible ? g.lblPaid[s].Caption : ""; }
  std::vector<int> Arrows() const {
    std::vector<int> seats;
    for (int s = 1; s <= 8; ++s)
      if (g.iArrow[s]) seats.push_back(s);
    return seats;
  }

  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd};
};

constexpr Best kTwoPair = {12, 12, 8, 8, 13};

// Seats 2, 5 and 7 reach the river; seat 2 is all in for $1,000, seats 5 and
// 7 put in $3,000 each, folded seat 4 put in $500.
class WorkedExample : public ShowdownTest {
 protected:
  void SetUp() override {
    Folded(1, 5000, 0);
    Folded(4, 2500, 500);
  }
};

TEST_F(WorkedExample, ShortAllInWithTheBestHandTakesOnlyTheMainPot) {
  In(2, 0, 1000, 37, {13, 11, 9, 5, 3}, "Flush");
  In(5, 7000, 3000, 76, kTwoPair, "Two Pair", 1000);
  In(7, 7000, 3000, 76, kTwoPair, "Two Pair", 1000);
  EndHand();

  EXPECT_EQ(Paid(2), "Paid $3,500");
  EXPECT_EQ(Paid(5), "Paid $2,000");
  EXPECT_EQ(Paid(7), "Paid $2,000");
  EXPECT_EQ(Paid(4), "");
  EXPECT_FLOAT_EQ(g.Bank[2], 3500);
  EXPECT_FLOAT_EQ(g.Bank[5], 9000);
  EXPECT_EQ(g.lblBank[5].Caption, "9,000");
  EXPECT_EQ(Arrows(), std::vector<int>{2});  // side-pot winners get no arrow
  EXPECT_FALSE(g.P1WonHand);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"LOSTHAND"});
  EXPECT_EQ(host.pauses, std::vector<int>{1000});
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_FALSE(g.Timer(TimerId::HandOver).Enabled);
}

TEST_F(WorkedExample, TiedWinnersSplitWithTheOddHundredToTheFirst) {
  In(2, 0, 1000, 139, {13, 13, 12, 9, 4}, "Aces");
  In(5, 7000, 3000, 40, {12, 11, 10, 9, 8}, "Straight", 1000);
  In(7, 7000, 3000, 40, {12, 11, 10, 9, 8}, "Straight", 1000);
  g.mnuSound.Checked = false;
  EndHand();

  EXPECT_EQ(Paid(5), "Paid $3,800");
  EXPECT_EQ(Paid(7), "Paid $3,700");
  EXPECT_EQ(Paid(2), "");
  EXPECT_EQ(Arrows(), (std::vector<int>{5, 7}));
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(WorkedExample, ShowsCardsHandNamesAndTheTotalsForTheBreakdown) {
  In(2, 0, 1000, 37, {13, 11, 9, 5, 3}, "Flush");
  In(5, 7000, 3000, 76, kTwoPair, "Two Pair", 1000);
  In(7, 7000, 3000, 151, {1, 1, 13, 12, 11}, "Dueces", 1000);
  EndHand();

  EXPECT_EQ(g.icard[2].Picture, 2);
  EXPECT_EQ(g.icard[2 + 8].Picture, 22);
  EXPECT_TRUE(g.icard[7].Visible);
  EXPECT_FALSE(g.icard[4].Visible);  // folded
  EXPECT_FALSE(g.icard[4 + 8].Visible);
  EXPECT_EQ(g.lblBet[2].Caption, "Flush");
  EXPECT_EQ(g.lblBet[7].Caption, "Dueces");
  EXPECT_EQ(g.lblBet[4].Caption, "");
  EXPECT_TRUE(g.HandOver);
  EXPECT_EQ(g.PBetTotal, (std::array<int32_t, 9>{0, 0, 1000, 0, 500, 3000, 0, 3000, 0}));
  EXPECT_EQ(g.RoundBet[5], 1000);  // the river bets were added, not moved
}

// Seat 4 beats seats 1, 2 and 3, which tie. Selecting seat 4 for the first
// place trades it with seat 1, so the tie runs 2, 3, 1 and seat 2 takes the
// odd $100 of the side pot.
TEST_F(ShowdownTest, OddChipFollowsTheOrderTheRankingLeaves) {
  In(1, 0, 1100, 61, kTwoPair);
  In(2, 0, 1100, 61, kTwoPair);
  In(3, 0, 1100, 61, kTwoPair);
  In(4, 0, 100, 24, {13, 13, 13, 12, 12});
  Folded(5, 800, 200);
  EndHand();

  EXPECT_EQ(Paid(4), "Paid $500");
  EXPECT_EQ(Paid(2), "Paid $1,100");
  EXPECT_EQ(Paid(3), "Paid $1,000");
  EXPECT_EQ(Paid(1), "Paid $1,000");
}

TEST_F(ShowdownTest, EqualCodesAreBrokenByTheBestRanksUnlessStraights) {
  struct Case {
    const char* what;
    int16_t code;
    Best three, six;
    std::vector<int> winners;
  };
  const Case cases[] = {
      {"quads, fifth card", 11, {13, 13, 13, 13, 5}, {13, 13, 13, 13, 9}, {6}},
      {"flush, fifth card", 37, {13, 11, 9, 5, 4}, {13, 11, 9, 5, 3}, {3}},
      {"two pair kicker", 76, {12, 12, 8, 8, 13}, {12, 12, 8, 8, 11}, {3}},
      {"equal pairs", 139, {13, 13, 9, 7, 5}, {13, 13, 9, 7, 5}, {3, 6}},
      {"straights", 40, {12, 11, 10, 9, 8}, {1, 1, 1, 1, 1}, {3, 6}},
      {"straight flushes", 5, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5}, {3, 6}},
      {"royal flushes", 1, {13, 12, 11, 10, 9}, {1, 1, 1, 1, 1}, {3, 6}},
      {"five-high straight flushes", 10, {4, 3, 2, 1, 13}, {13, 4, 3, 2, 1}, {3, 6}},
      {"ace-high straights", 38, {13, 12, 11, 10, 9}, {1, 1, 1, 1, 1}, {3, 6}},
      {"five-high straights", 47, {4, 3, 2, 1, 13}, {13, 4, 3, 2, 1}, {3, 6}},
      {"three aces, kicker", 48, {13, 13, 13, 5, 4}, {13, 13, 13, 5, 3}, {3}},
      {"four kings, kicker", 12, {12, 12, 12, 12, 1}, {12, 12, 12, 12, 2}, {6}},
  };
  for (const Case& c : cases) {
    FakeHost h;
    Game game{h, rnd};
    game.Players = 8;
    for (int s : {3, 6}) {
      game.InHand[s] = true;
      game.HandRank[s] = c.code;
      game.BetTotal[s] = 500;
      game.Bank[s] = 1000;
    }
    for (int k = 0; k < 5; ++k) {
      game.SeatBestRanks[3][k + 1] = c.three[k];
      game.SeatBestRanks[6][k + 1] = c.six[k];
    }
    game.PlayersInHand = 2;
    game.TimerHandOver_Timer();
    std::vector<int> winners;
    for (int s = 1; s <= 8; ++s)
      if (game.iArrow[s]) winners.push_back(s);
    EXPECT_EQ(winners, c.winners) << c.what;
  }
}

TEST_F(ShowdownTest, SeatAloneAboveTheOthersGetsItsExcessBack) {
  In(1, 0, 500, 11, {13, 13, 13, 13, 12});
  In(2, 0, 2000, 37, {13, 12, 9, 5, 3});
  In(3, 4000, 3000, 139, {13, 13, 12, 9, 4});
  EndHand();

  EXPECT_EQ(Paid(1), "Paid $1,500");
  EXPECT_EQ(Paid(2), "Paid $3,000");
  EXPECT_EQ(Paid(3), "Paid $1,000");
  EXPECT_EQ(Arrows(), std::vector<int>{1});
  EXPECT_TRUE(g.P1WonHand);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"WONHAND"});
}

// Six seats all in for $100 .. $600: the levels stop at $400 and seats 5 and 6
// contest everything above it in one last pot.
TEST_F(ShowdownTest, SixAllInTotalsFillFourLevels) {
  struct Case {
    int16_t sixCode;
    const char *five, *six;
  };
  const Case cases[] = {
      {139, "Paid $1,500", ""},        // seat 5 better: all of the side pots
      {76, "Paid $900", "Paid $600"},  // equal: shared, odd chips to seat 5
  };
  for (const Case& c : cases) {
    FakeHost h;
    Game game{h, rnd};
    game.Players = 8;
    const int16_t codes[] = {0, 11, 150, 150, 150, 76, c.sixCode};
    for (int s = 1; s <= 6; ++s) {
      game.InHand[s] = true;
      game.HandRank[s] = codes[s];
      game.BetTotal[s] = 100 * s;
      for (int k = 1; k <= 5; ++k) game.SeatBestRanks[s][k] = kTwoPair[k - 1];
    }
    game.PlayersInHand = 6;
    game.TimerHandOver_Timer();
    EXPECT_EQ(game.lblPaid[1].Caption, "Paid $600");
    EXPECT_EQ(game.lblPaid[5].Caption, c.five);
    EXPECT_EQ(game.lblPaid[6].Visible ? game.lblPaid[6].Caption : "", c.six);
    EXPECT_TRUE(h.msgBoxes.empty());
  }
}

// Seats all in for $100 .. $600: seat 4, at the fourth level, has the best
// hand after seat 1 and takes the three side pots it reached, but not the
// chips above its total, which go to seat 5 ahead of seat 6.
TEST_F(ShowdownTest, SeatAtTheFourthLevelHasNoShareAboveIt) {
  const int16_t codes[] = {0, 11, 150, 150, 60, 76, 139};
  for (int s = 1; s <= 6; ++s) In(s, 0, 100 * s, codes[s], kTwoPair);
  EndHand();

  EXPECT_EQ(Paid(1), "Paid $600");
  EXPECT_EQ(Paid(4), "Paid $1,200");
  EXPECT_EQ(Paid(5), "Paid $300");
  EXPECT_EQ(Paid(6), "");
}

// Totals $100, $100, $200 .. $500: the two equal totals make one level, so
// the levels are 100 to 400 and only seat 6 reaches above $400.
TEST_F(ShowdownTest, EqualTotalsShareOneLevel) {
  const int16_t codes[] = {0, 11, 150, 150, 150, 60, 139};
  const int32_t totals[] = {0, 100, 100, 200, 300, 400, 500};
  for (int s = 1; s <= 6; ++s) In(s, 0, totals[s], codes[s], kTwoPair);
  EndHand();

  EXPECT_EQ(Paid(1), "Paid $600");
  EXPECT_EQ(Paid(5), "Paid $900");
  EXPECT_EQ(Paid(6), "Paid $100");
}

TEST_F(ShowdownTest, LastSeatInTheHandTakesEverythingUnseen) {
  In(1, 2000, 400, 199);
  Folded(2, 900, 100);
  Folded(3, 800, 200);
  EndHand();

  EXPECT_EQ(Paid(1), "Paid $700");
  EXPECT_EQ(Arrows(), std::vector<int>{1});
  EXPECT_EQ(g.icard[1].Picture, kCardBack);  // no card turned
  EXPECT_EQ(g.lblBet[1].Caption, "");
  EXPECT_FALSE(g.icard[2].Visible);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"WONHAND"});
}

// Four levels are filled by the seats in the hand, and a folded seat put in
// more than the highest: its excess goes to the best hand like any pot open
// to everyone, so no chip is lost.
TEST_F(ShowdownTest, FoldedChipsAboveTheFourthLevelAreNotLost) {
  In(1, 0, 100, 150);
  In(2, 0, 200, 11, {4, 4, 4, 4, 13});
  In(3, 0, 300, 150);
  In(4, 0, 400, 150);
  Folded(5, 0, 1000);
  EndHand();

  EXPECT_EQ(Paid(2), "Paid $1,500");  // $900 of the pots it reached, $600 above $400
  EXPECT_TRUE(host.msgBoxes.empty());
}

// A $350 pot for three equal hands: three odd $100s, then thirds of $50.
TEST_F(ShowdownTest, PayoutThatDoesNotAddUpIsReported) {
  for (int s = 1; s <= 3; ++s) In(s, 0, 100, 139, {13, 13, 12, 9, 4});
  Folded(4, 1000, 50);
  EndHand();

  ASSERT_EQ(host.msgBoxes.size(), 2u);
  EXPECT_EQ(host.msgBoxes[0].text, "Table 1: Total Pot: 350   Total Paid: 349");
  EXPECT_EQ(host.msgBoxes[1].text, "Table Total: 1350");
  EXPECT_EQ(host.msgBoxes[0].title, kAppTitle);
  EXPECT_EQ(host.msgBoxes[0].buttons, MsgButtons::OK);
  EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::None);
  // The split leaves fractions in the stacks; the labels show whole dollars.
  EXPECT_FLOAT_EQ(g.Bank[1], 100 + 50.0f / 3);
  EXPECT_EQ(g.lblBank[1].Caption, "117");
  EXPECT_EQ(Paid(2), "Paid $116");
  EXPECT_EQ(g.roster.PlayerBank[1], 117);
}

// Three equal straights all in for $150 and a folded $100: three odd $100s,
// then thirds of $250. The share keeps its fraction until it meets the stack,
// so the stack is rounded to single precision once.
TEST_F(ShowdownTest, ShareIsAddedToTheStackInOneRounding) {
  for (int s = 1; s <= 3; ++s) In(s, 0, 150, 40, {12, 11, 10, 9, 8}, "Straight");
  Folded(4, 1000, 100);
  EndHand();

  EXPECT_EQ(g.Bank[1], static_cast<float>(100 + 250.0 / 3));
  EXPECT_EQ(g.Bank[1], 183.33333f);
  EXPECT_EQ(g.Bank[2], 183.5f);  // $167 left for two
  EXPECT_EQ(g.Bank[3], 184.0f);
  EXPECT_EQ(host.msgBoxes.at(0).text, "Table 1: Total Pot: 550   Total Paid: 551");
}

// The winners are marked, the sound plays, the table pauses, the pot is
// checked, and only then are the payouts shown and the stacks written back.
TEST_F(ShowdownTest, StepsRunInOrder) {
  for (int s = 1; s <= 3; ++s) In(s, 0, 100, 139, {13, 13, 12, 9, 4});
  Folded(4, 1000, 50);
  for (int s = 1; s <= 8; ++s) g.lblBank[s].Caption = "before";
  std::vector<std::string> seen;
  host.onLog = [&](const std::string& call) {
    seen.push_back(call + " | arrow " + (g.iArrow[1] ? "on" : "off") + ", bank " +
                   g.lblBank[1].Caption + "/" + g.lblBank[4].Caption + ", paid " +
                   (g.lblPaid[1].Visible ? "on" : "off") + ", roster " +
                   std::to_string(g.roster.PlayerBank[1]));
  };
  EndHand();

  const std::string marked = " | arrow on, bank 117/before, paid off, roster 0";
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "sound WONHAND" + marked,
                      "pause 1000" + marked,
                      "msgbox Table 1: Total Pot: 350   Total Paid: 349" + marked,
                      "msgbox Table Total: 1350" + marked,
                  }));
  EXPECT_TRUE(g.lblPaid[1].Visible);
  EXPECT_EQ(g.lblBank[4].Caption, "1,000");
  EXPECT_EQ(g.roster.PlayerBank[1], 117);
}

TEST_F(ShowdownTest, HugeStacksNeitherOverflowNorTurnNegative) {
  In(1, 0, INT32_MAX, 11, {13, 13, 13, 13, 12});
  In(2, 0, INT32_MAX, 37, {13, 12, 9, 5, 3});
  Folded(3, 3e9f, 0);
  EndHand();

  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(g.roster.PlayerBank[1], INT32_MAX);
  EXPECT_EQ(g.roster.PlayerBank[3], INT32_MAX);
  EXPECT_EQ(Paid(1), "Paid $4,294,967,294");
}

}  // namespace
}  // namespace holdem
