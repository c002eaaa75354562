#include "tournament/Standings.h"

#include <gtest/gtest.h>

#include "StandingsFixture.h"
#include "tournament/StandingsFile.h"

namespace holdem::testing {
namespace {

class StandingsTest : public StandingsFixture {
 protected:
  void Load() {
    ASSERT_TRUE(game.WriteStandingsFile());
    ASSERT_TRUE(view.Form_Load());
  }
  std::string Row(int r) const {
    return view.lblRank[r].Caption + "|" + view.lblName[r].Caption + "|" + view.lblBank[r].Caption;
  }
  // Player 1 in 30th place of 80: 29 players ahead, 40 behind, 10 out.
  void MidTournament() {
    Field(80);
    for (int i = 2; i <= 30; ++i) game.roster.PlayerBank[i] = 20000 + i;
    game.roster.PlayerBank[1] = 5000;
    for (int i = 31; i <= 70; ++i) game.roster.PlayerBank[i] = 1000 + i;
    for (int i = 71; i <= 80; ++i) Out(i, 151 - i);  // slot 71 out first, in 80th place
  }

  Standings view{PublicVariables(game)};
};

TEST_F(StandingsTest, EightPlayersFitOnePage) {
  Field(8);
  game.roster.PlayerBank[3] = 25000;
  game.roster.PlayerBank[8] = 1234567;
  Load();
  EXPECT_EQ(view.lblPage.Caption, "Page 1");
  EXPECT_FALSE(view.lblPrevious.Enabled);
  EXPECT_FALSE(view.lblNext.Enabled);
  EXPECT_EQ(Row(1), "1|P8|1,234,567");
  EXPECT_EQ(Row(2), "2|P3|25,000");
  EXPECT_EQ(Row(8).substr(0, 2), "8|");
  for (int r = 9; r <= 25; ++r) EXPECT_EQ(Row(r), "||") << r;
  EXPECT_FALSE(view.lblRank[kPinnedRow].Visible);
  EXPECT_EQ(Row(kPinnedRow), "||");
}

TEST_F(StandingsTest, EightyPlayersPageThroughFourPages) {
  Field(80);
  Load();
  struct Expect {
    const char* page;
    bool previous, next;
  };
  const Expect pages[] = {{"Page 1", false, true},
                          {"Page 2", true, true},
                          {"Page 3", true, true},
                          {"Page 4", true, false}};
  for (int p = 0; p < 4; ++p) {
    if (p > 0) view.lblNext_Click();
    EXPECT_EQ(view.lblPage.Caption, pages[p].page);
    EXPECT_EQ(view.lblPrevious.Enabled, pages[p].previous) << p + 1;
    EXPECT_EQ(view.lblNext.Enabled, pages[p].next) << p + 1;
  }
  EXPECT_EQ(view.lblRank[5].Caption, "80");
  EXPECT_EQ(view.lblRank[6].Caption, "");
  view.lblNext_Click();  // disabled: no page 5
  EXPECT_EQ(view.CurPage, 4);
  for (int p = 3; p >= 1; --p) view.lblPrevious_Click();
  EXPECT_EQ(view.lblPage.Caption, "Page 1");
  EXPECT_FALSE(view.lblPrevious.Enabled);
  EXPECT_TRUE(view.lblNext.Enabled);
  view.lblPrevious_Click();
  EXPECT_EQ(view.CurPage, 1);
}

TEST_F(StandingsTest, Player1IsPinnedBelowOtherPagesAndYellowOnHisOwn) {
  MidTournament();
  Load();
  EXPECT_EQ(view.P1Row, 30);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(view.RowColor[r], kLightGrey) << r;
  EXPECT_TRUE(view.lblName[kPinnedRow].Visible);
  EXPECT_EQ(Row(kPinnedRow), "30|Ann|5,000");
  EXPECT_EQ(view.RowColor[kPinnedRow], kYellow);

  view.lblNext_Click();
  EXPECT_EQ(Row(5), "30|Ann|5,000");
  EXPECT_EQ(view.RowColor[5], kYellow);
  EXPECT_EQ(view.RowColor[4], kLightGrey);
  EXPECT_FALSE(view.lblRank[kPinnedRow].Visible);
  EXPECT_EQ(Row(kPinnedRow), "||");

  view.lblNext_Click();
  EXPECT_EQ(view.RowColor[5], kLightGrey);
  EXPECT_EQ(Row(kPinnedRow), "30|Ann|5,000");
}

TEST_F(StandingsTest, EliminatedPlayersStandAtTheirPlaces) {
  MidTournament();
  Load();
  // Chips first, most first; then the players out, best place first.
  EXPECT_EQ(view.rows.PlayerBank[1], 20030);
  EXPECT_EQ(view.rows.PlayerBank[70], 1031);
  for (int row = 71; row <= 80; ++row) EXPECT_EQ(view.rows.PlayerFinish[row], row);
  view.lblNext_Click();
  view.lblNext_Click();
  EXPECT_EQ(Row(21), "71|P80|--");
  EXPECT_EQ(Row(25), "75|P76|--");
}

TEST_F(StandingsTest, Player1OutReadsDashesInPlaceAndZeroWhenPinned) {
  Field(80);
  for (int i = 76; i <= 80; ++i) Out(i, 156 - i);  // places 80..76
  Out(1, 75);
  Load();
  ASSERT_EQ(view.P1Row, 75);
  for (int page = 1; page <= 4; ++page) {
    if (page > 1) view.lblNext_Click();
    if (page == 3) {
      EXPECT_EQ(Row(25), "75|Ann|--");
      EXPECT_EQ(view.RowColor[25], kYellow);
      EXPECT_FALSE(view.lblBank[kPinnedRow].Visible);
    } else {
      EXPECT_EQ(Row(kPinnedRow), "75|Ann|0") << page;
      EXPECT_TRUE(view.lblBank[kPinnedRow].Visible) << page;
    }
  }
}

TEST_F(StandingsTest, EqualChipsStandAsTheExchangesLeaveThem) {
  game.Players = 3;
  Seat(1, "A", 500, 0, 1);
  Seat(2, "B", 500, 0, 2);
  Seat(3, "C", 900, 0, 3);
  Load();
  EXPECT_EQ(Row(1), "1|C|900");
  EXPECT_EQ(Row(2), "2|B|500");
  EXPECT_EQ(Row(3), "3|A|500");
  EXPECT_EQ(view.P1Row, 3);
  EXPECT_EQ(view.RowColor[3], kYellow);
}

TEST_F(StandingsTest, BeforeAnyGameThePageIsEmpty) {
  Load();  // Players 0: the file is the single line 0,0,0,0
  EXPECT_EQ(view.StandCount, 0);
  EXPECT_EQ(view.P1Row, 0);
  EXPECT_FALSE(view.lblPrevious.Enabled);
  EXPECT_FALSE(view.lblNext.Enabled);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(Row(r), "||") << r;
  EXPECT_FALSE(view.lblRank[kPinnedRow].Visible);
}

TEST_F(StandingsTest, AThousandPlayersMakeFortyPages) {
  Field(1000);
  Load();
  int pages = 1;
  while (view.lblNext.Enabled) {
    view.lblNext_Click();
    ++pages;
  }
  EXPECT_EQ(pages, 40);
  EXPECT_EQ(view.lblPage.Caption, "Page 40");
  EXPECT_EQ(view.lblRank[25].Caption, "1000");
  EXPECT_TRUE(view.lblRank[kPinnedRow].Visible);
}

TEST_F(StandingsTest, AFileThatDoesNotReadBackShowsTheMessage) {
  Field(8);
  const char* files[] = {
      "3,0,0,0\r\n0,\"A\",500,0,1\r\n",  // fewer records than the header names
      "x,0,0,0\r\n",                     // not the layout
      "1001,0,0,0\r\n",                  // more players than a roster holds
  };
  for (const char* bytes : files) {
    WriteFile(bytes);
    Standings fresh{PublicVariables(game)};
    EXPECT_FALSE(fresh.Form_Load()) << bytes;
  }
  std::filesystem::remove(game.StandingsPath);
  EXPECT_FALSE(view.Form_Load());
  ASSERT_EQ(host.msgBoxes.size(), 4u);
  for (const auto& box : host.msgBoxes) {
    EXPECT_EQ(box.text, "The standings could not be shown.");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.title, kAppTitle);
  }
  EXPECT_EQ(game.roster.PlayerName[1], "Ann");
  EXPECT_EQ(game.Players, 8);
}

// Both commands write the file and then show their window, which reads the
// roster back as the game holds it; a file that cannot be written shows the
// message and no window.
TEST_F(StandingsTest, CommandsWriteTheFileThenShowTheirWindow) {
  struct Command {
    void (Game::*click)();
    const char* window;
    const char* notShown;
  };
  const Command commands[] = {
      {&Game::cmdStandings_Click, "Standings", kStandingsNotShown},
      {&Game::mnuStandings_Click, "Standings", kStandingsNotShown},
      {&Game::cmdFloor_Click, "Floor", kFloorNotShown},
      {&Game::mnuFloor_Click, "Floor", kFloorNotShown},
  };
  Field(80);
  game.Hand = 12;
  int16_t readBack = 0;
  host.onStandings = host.onFloor = [&](PublicVariables g) {
    Standings s(g);
    ASSERT_TRUE(s.Form_Load());
    readBack = s.StandCount;
  };
  const std::string writable = game.StandingsPath;
  for (const auto& c : commands) {
    host.dialogsShown.clear();
    host.msgBoxes.clear();
    readBack = 0;
    game.StandingsPath = writable;
    (game.*c.click)();
    EXPECT_EQ(host.dialogsShown, std::vector<std::string>{c.window});
    EXPECT_EQ(readBack, 80);
    EXPECT_TRUE(host.msgBoxes.empty());

    host.dialogsShown.clear();
    game.StandingsPath = (dir / "no such folder" / "stnd.dat").string();
    (game.*c.click)();
    EXPECT_TRUE(host.dialogsShown.empty()) << c.window;
    ASSERT_EQ(host.msgBoxes.size(), 1u);
    EXPECT_EQ(host.msgBoxes[0].text, c.notShown);
    EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Exclamation);
  }
  EXPECT_EQ(game.Players, 80);
  EXPECT_EQ(game.Hand, 12);
}

}  // namespace
}  // namespace holdem::testing
