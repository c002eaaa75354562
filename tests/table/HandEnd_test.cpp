#include "table/HandEnd.h"

#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::FakeHost;
using testing::ScriptedRandom;

// A game whose table 1 hand has just been bet to the end. Seats not given
// chips were out before this hand.
class HandEndTest : public ::testing::Test {
 protected:
  HandEndTest() {
    rnd.fallback = &seeded;
    g.Players = 8;
    g.SmallBlind = 100;
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
      g.roster.PlayerName[slot] = "P" + std::to_string(slot);
      g.roster.PlayerID[slot] = static_cast<int16_t>(slot);
    }
  }

  // Players still in the game before the hand, in slot order.
  void StillPlaying(std::initializer_list<int> slots) {
    int16_t place = 8;
    for (int s = 8; s >= 1; --s) {
      if (std::find(slots.begin(), slots.end(), s) == slots.end())
        g.roster.PlayerFinish[s] = place--;
    }
    g.NextFinisher = place;
    g.PlayersLeft = static_cast<int16_t>(slots.size());
  }

  // Seat s is all in for what it had; `winner` takes it all.
  void AllIn(std::initializer_list<int> seats, int winner) {
    for (int s : seats) {
      g.InHand[s] = true;
      g.BetTotal[s] = 1000;
      g.HandRank[s] = s == winner ? 11 : 150;
      ++g.PlayersInHand;
    }
  }
  // Seat s bets `bet` of its `stack` and loses it to a seat with a better hand.
  void Stake(int s, int32_t stack, int32_t bet, int16_t code) {
    g.InHand[s] = true;
    g.Bank[s] = static_cast<float>(stack - bet);
    g.BetTotal[s] = bet;
    g.HandRank[s] = code;
    ++g.PlayersInHand;
  }

  FakeHost host;
  SeededRandom seeded{7};
  ScriptedRandom rnd;
  Game g{host, rnd};
};

TEST_F(HandEndTest, PlayerOneAndAnotherOutTogetherArePlacedInSlotOrder) {
  StillPlaying({1, 4, 6});
  AllIn({1, 4, 6}, 6);
  g.mnuSound.Checked = false;
  std::string shown;
  host.onGameOver = [&](PublicVariables game, DealButton cmdDeal) {
    shown = FinishedCaption(game.GetP1Finish());
    g.cmdDeal.Visible = true;  // so that the hide below shows which button it got
    cmdDeal.Hide();
  };
  g.TimerHandOver_Timer();
  EXPECT_FALSE(g.cmdDeal.Visible);

  EXPECT_EQ(g.roster.PlayerFinish[1], 3);
  EXPECT_EQ(g.roster.PlayerFinish[4], 2);
  EXPECT_EQ(g.roster.PlayerFinish[6], 0);  // the winner is never placed
  EXPECT_EQ(g.roster.PlayerFinish[2], 4);  // earlier finishers keep their places
  EXPECT_EQ(g.P1Finish, 3);
  EXPECT_EQ(shown, "You Finished 3rd");
  EXPECT_EQ(host.sounds, std::vector<std::string>{"GAMEOVER"});  // whatever the menu says
  EXPECT_TRUE(g.GameIsOver);
  EXPECT_FALSE(g.cmdDeal.Visible);
  EXPECT_FALSE(g.cmdStandings.Visible);
  EXPECT_TRUE(g.mnuSave.Enabled);
  EXPECT_TRUE(g.mnuSaveAs.Enabled);
  EXPECT_EQ(g.roster.PlayerBank[6], 3000);
}

TEST_F(HandEndTest, PlayerOneLosingToTheLastOpponentIsGameOverInSecond) {
  StillPlaying({1, 5});
  AllIn({1, 5}, 5);
  g.TimerHandOver_Timer();
  EXPECT_EQ(host.dialogsShown, std::vector<std::string>{"GameOver"});
  EXPECT_EQ(FinishedCaption(g.P1Finish), "You Finished 2nd");
  EXPECT_FALSE(g.picTableMoney);
}

TEST_F(HandEndTest, PlayerOneTakingTheLastChipsWinsTheGame) {
  StillPlaying({1, 5});
  AllIn({1, 5}, 1);
  g.mnuSound.Checked = false;
  g.TimerHandOver_Timer();

  EXPECT_TRUE(g.picTableMoney);
  EXPECT_TRUE(g.GameIsOver);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"WIN"});
  EXPECT_EQ(host.pauses, (std::vector<int>{1000, 1000}));
  EXPECT_TRUE(host.dialogsShown.empty());
  EXPECT_FALSE(g.cmdDeal.Visible);
  EXPECT_EQ(g.roster.PlayerFinish[5], 2);
  EXPECT_EQ(g.PlayersLeft, 1);
}

// Every call the hand end makes, in order, with the state the table shows at
// that moment: the result sound and pause of the showdown come first, then
// the end of the game once the places, blinds and Save are set.
TEST_F(HandEndTest, EndOfTheGameFollowsThePayoutInOrder) {
  struct Case {
    int winner;
    std::vector<std::string> calls;
  };
  const std::string before = " | over no, picture no, place 0, save no, blinds ";
  const std::string after =
      " | over yes, picture no, place 2, save yes, blinds Blinds: $1,000 - $2,000";
  const Case cases[] = {
      {5,
       {"sound LOSTHAND" + before, "pause 1000" + before,
        "sound GAMEOVER | over no, picture no, place 2, save yes, blinds Blinds: $1,000 - $2,000",
        "window GameOver" + after}},
      {1,
       {"sound WONHAND" + before, "pause 1000" + before,
        "sound WIN | over no, picture yes, place 0, save yes, blinds Blinds: $1,000 - $2,000",
        "pause 1000 | over yes, picture yes, place 0, save yes, blinds Blinds: $1,000 - $2,000"}},
  };
  for (const Case& c : cases) {
    FakeHost h;
    Game game{h, rnd};
    game.Players = 8;
    game.SmallBlind = 100;
    game.NextFinisher = 2;
    game.PlayersLeft = 2;
    for (int s = 2; s <= 8; ++s) game.roster.PlayerFinish[s] = s == 5 ? 0 : 10 - s;
    for (int s : {1, 5}) {
      game.roster.PlayerID[s] = static_cast<int16_t>(s);
      game.InHand[s] = true;
      game.BetTotal[s] = 1000;
      game.HandRank[s] = s == c.winner ? 11 : 150;
    }
    game.PlayersInHand = 2;
    game.mnuSave.Enabled = game.mnuSaveAs.Enabled = false;
    std::vector<std::string> seen;
    h.onLog = [&](const std::string& call) {
      seen.push_back(call + " | over " + (game.GameIsOver ? "yes" : "no") + ", picture " +
                     (game.picTableMoney ? "yes" : "no") + ", place " +
                     std::to_string(game.P1Finish) + ", save " +
                     (game.mnuSave.Enabled && game.mnuSaveAs.Enabled ? "yes" : "no") + ", blinds " +
                     game.lblBlind.Caption);
    };
    game.TimerHandOver_Timer();
    EXPECT_EQ(seen, c.calls) << "winner " << c.winner;
  }
}

TEST_F(HandEndTest, GameGoesOnWithBlindsFromTheCountBeforeTheEliminations) {
  StillPlaying({1, 2, 3, 4, 5, 6, 7});
  Stake(1, 5000, 400, 11);
  Stake(3, 400, 400, 150);
  Stake(5, 400, 400, 150);
  Stake(6, 3000, 400, 150);
  for (int s : {2, 4, 7}) g.Bank[s] = g.roster.PlayerBank[s] = 2000;
  g.TimerHandOver_Timer();

  EXPECT_EQ(g.lblBlind.Caption, "Blinds: $100 - $200");  // seven left: not yet $200
  EXPECT_EQ(g.roster.PlayerFinish[3], 7);
  EXPECT_EQ(g.roster.PlayerFinish[5], 6);
  EXPECT_EQ(g.NextFinisher, 5);
  EXPECT_EQ(g.PlayersLeft, 5);
  EXPECT_EQ(g.roster.PlayerBank[1], 6200);
  EXPECT_EQ(g.roster.PlayerBank[6], 2600);
  EXPECT_TRUE(g.cmdDeal.Visible);
  EXPECT_TRUE(g.cmdStandings.Visible);
  EXPECT_TRUE(g.cmdFloor.Visible);
  EXPECT_TRUE(g.FileIsDirty);
  EXPECT_FALSE(g.GameIsOver);
  EXPECT_EQ(g.NumTables, 1);
  EXPECT_TRUE(host.dialogsShown.empty());
}

// An 80-player game down to table 1 (seats 1..7) and two players at table
// 2. Table 2 plays its hand before the eliminations, so its loser is placed
// in the same pass as table 1's; then table 2 closes into table 1.
TEST_F(HandEndTest, OtherTablesPlayBeforeThePlacesAreGiven) {
  g.Players = 80;
  g.NumTables = 2;
  int16_t place = 80;
  for (int slot = 1; slot <= 80; ++slot) {
    const bool in = slot <= 7 || slot == SlotOf(2, 3) || slot == SlotOf(2, 6);
    if (!in) g.roster.PlayerFinish[slot] = place--;
  }
  g.NextFinisher = place;  // 9
  g.PlayersLeft = 9;
  for (int s = 3; s <= 7; ++s) g.Bank[s] = g.roster.PlayerBank[s] = 2000;
  Stake(1, 5000, 400, 11);
  Stake(2, 5000, 400, 150);
  // Table 2: seat 3 posts its last $100 as the small blind; the button, seat
  // 6, holds the king of diamonds and beats the board's straight flush.
  g.roster.PlayerBank[SlotOf(2, 3)] = 100;
  g.roster.PlayerBank[SlotOf(2, 6)] = 4000;
  g.TableDealer[2] = 4;
  for (int i = 0; i < 52; ++i) rnd.Push(0.0f);
  rnd.Push({0.0f, 0.99f});  // seat 3 stays in for nothing
  for (int street = 2; street <= 4; ++street) rnd.Push({0.99f, 0.99f});  // two checks
  g.TimerHandOver_Timer();

  EXPECT_EQ(g.TableDealer[2], 6);
  EXPECT_EQ(g.roster.PlayerFinish[SlotOf(2, 3)], 9);
  EXPECT_EQ(g.NextFinisher, 8);
  EXPECT_EQ(g.NumTables, 1);
  int32_t winner = 0;
  for (int slot = 1; slot <= 8; ++slot)
    if (g.roster.PlayerID[slot] == SlotOf(2, 6)) winner = g.roster.PlayerBank[slot];
  EXPECT_EQ(winner, 4100);
}

TEST(FinishedCaption, OrdinalSuffixes) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},     {2, "2nd"},      {3, "3rd"},     {4, "4th"},     {10, "10th"},
      {11, "11th"},   {12, "12th"},    {13, "13th"},   {21, "21st"},   {22, "22nd"},
      {23, "23rd"},   {101, "101st"},  {111, "111th"}, {112, "112th"}, {113, "113th"},
      {122, "122nd"}, {1000, "1000th"}};
  for (const auto& [place, text] : cases)
    EXPECT_EQ(FinishedCaption(place), std::string("You Finished ") + text);
}

TEST(BlindsCaption, ShowsBothBlinds) {
  EXPECT_EQ(BlindsCaption(200), "Blinds: $200 - $400");
  EXPECT_EQ(BlindsCaption(35000), "Blinds: $35,000 - $70,000");
}

TEST_F(HandEndTest, PotBreakdownIsLiveDuringTheHand) {
  for (int s = 1; s <= 8; ++s) g.roster.PlayerName[s] = "Name " + std::to_string(s);
  g.BetTotal[2] = 400;
  g.RoundBet[2] = 200;  // a bet of the round in progress counts
  g.RoundBet[3] = 100;
  int32_t shownTotal = -1;
  host.onPotBreakdown = [&](PublicVariables game) { shownTotal = game.GetT1Pot(); };
  g.lblPotLabel_Click();

  EXPECT_EQ(g.PBetTotal[2], 600);
  EXPECT_EQ(g.PBetTotal[3], 100);
  EXPECT_EQ(g.PName[8], "Name 8");
  EXPECT_EQ(shownTotal, 700);
  EXPECT_EQ(host.dialogsShown, std::vector<std::string>{"PotBreakdown"});
}

// Table 1 is short in an 80-player game: after the hand balancing seats new
// players at table 1, and the breakdown still lists the hand just played.
TEST_F(HandEndTest, PotBreakdownKeepsTheFinishedHandAfterReseating) {
  g.Players = 80;
  g.NumTables = 2;
  for (int slot = 1; slot <= 16; ++slot)
    g.roster.PlayerBank[slot] = slot <= 4 || slot > 8 ? 3000 : 0;
  for (int slot = 5; slot <= 8; ++slot)
    g.roster.PlayerFinish[slot] = static_cast<int16_t>(85 - slot);
  g.NextFinisher = 12;
  g.PlayersLeft = 12;
  Stake(1, 3000, 600, 11);
  Stake(2, 3000, 600, 150);
  for (int s : {3, 4}) g.Bank[s] = 3000;
  g.TimerHandOver_Timer();
  ASSERT_TRUE(g.cmdDeal.Visible);
  ASSERT_NE(g.roster.PlayerName[5], "P5");  // someone moved in

  g.BetTotal.fill(0);  // the other tables' scratch
  g.lblPot_Click();
  EXPECT_EQ(g.PName[5], "P5");
  EXPECT_EQ(g.PBetTotal[1], 600);
  EXPECT_EQ(g.PBetTotal[2], 600);
  EXPECT_EQ(g.PBetTotal[5], 0);
  EXPECT_EQ(g.T1Pot, 1200);
}

}  // namespace
}  // namespace holdem
