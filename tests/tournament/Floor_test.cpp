#include "tournament/Floor.h"

#include <gtest/gtest.h>

#include "StandingsFixture.h"

namespace holdem::testing {
namespace {

class FloorTest : public StandingsFixture {
 protected:
  void Load() {
    ASSERT_TRUE(game.WriteStandingsFile());
    ASSERT_TRUE(view.Form_Load());
  }
  // Each square of the room: its colour and whether it takes clicks.
  void ExpectRoom(int room, int activeSeats, int activeTables) {
    ASSERT_EQ(view.CurRoom, room);
    EXPECT_EQ(view.lblRoom.Caption, "Room: " + std::to_string(room));
    for (int k = 1; k <= 200; ++k) {
      const bool active = k <= activeSeats;
      const Rgb want = !active                 ? kInactiveSeat
                       : (room == 1 && k == 1) ? kPlayer1Seat
                                               : kComputerSeat;
      EXPECT_EQ(view.sSeat[k].Color, want) << "room " << room << " seat " << k;
      EXPECT_EQ(view.sSeat[k].Enabled, active) << "room " << room << " seat " << k;
    }
    for (int t = 1; t <= 25; ++t) {
      EXPECT_EQ(view.sTable[t], t <= activeTables ? kActiveTable : kEmptyTable) << t;
      EXPECT_EQ(view.lblTable[t], std::to_string((room - 1) * 25 + t));
    }
  }
  static int BlueSeats(const Floor& floor) {
    int n = 0;
    for (int k = 1; k <= 200; ++k) n += floor.sSeat[k].Color == kLeaderSeat;
    return n;
  }

  Floor view{PublicVariables(game)};
};

TEST_F(FloorTest, LayoutOfTablesAndSeats) {
  EXPECT_EQ(TablePosition(1), (Point{16, 72}));
  EXPECT_EQ(TablePosition(5), (Point{16, 328}));
  EXPECT_EQ(TablePosition(6), (Point{112, 72}));
  EXPECT_EQ(TablePosition(25), (Point{400, 328}));
  // Seat 1 bottom centre, then clockwise round table 1; seat 200 is seat 8 of table 25.
  const Point table1[] = {{},       {48, 104}, {24, 104}, {16, 88}, {24, 72},
                          {48, 72}, {72, 72},  {80, 88},  {72, 104}};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(SeatPosition(k), table1[k]) << k;
  EXPECT_EQ(SeatPosition(9), (Point{48, 168}));
  EXPECT_EQ(SeatPosition(200), (Point{456, 360}));
}

TEST_F(FloorTest, EightyPlayersAtTheStart) {
  Field(80);
  Load();
  EXPECT_EQ(view.lblPlayers.Caption, "Players Remaining: 80");
  EXPECT_EQ(view.Legend[1], "Ann");
  EXPECT_EQ(view.LeaderTies, 80);
  EXPECT_FALSE(view.lblSeatData.Visible);
  EXPECT_FALSE(view.lblPrevious.Enabled);
  ExpectRoom(1, 80, 10);
  for (int room = 2; room <= 5; ++room) {
    view.lblNext_Click();
    ExpectRoom(room, 0, 0);
    EXPECT_TRUE(view.lblPrevious.Enabled);
    EXPECT_EQ(view.lblNext.Enabled, room < 5);
  }
  view.lblNext_Click();  // nothing beyond room 5
  EXPECT_EQ(view.CurRoom, 5);
  EXPECT_EQ(view.lblTable[25], "125");
}

TEST_F(FloorTest, AThousandPlayersFillEveryRoom) {
  Field(1000);
  Load();
  EXPECT_EQ(view.lblPlayers.Caption, "Players Remaining: 1000");
  for (int room = 2; room <= 5; ++room) view.lblNext_Click();
  ExpectRoom(5, 200, 25);
  EXPECT_EQ(view.lblTable[1], "101");
}

TEST_F(FloorTest, TheSoleChipLeaderIsBlue) {
  struct Case {
    const char* what;
    int richSlots[2];  // slots given 50,000 chips; 0 = none
    int blueRoom, blueSeat;
  };
  const Case cases[] = {
      {"a computer player", {37, 0}, 1, 37},
      {"player 1, blue over yellow", {1, 0}, 1, 1},
      {"a leader in room 3", {555, 0}, 3, 155},
      {"two sharing the most", {37, 555}, 0, 0},
  };
  for (const auto& c : cases) {
    Field(1000);
    for (int slot : c.richSlots)
      if (slot) game.roster.PlayerBank[slot] = 50000;
    ASSERT_TRUE(game.WriteStandingsFile());
    Floor floor{PublicVariables(game)};
    ASSERT_TRUE(floor.Form_Load());
    for (int room = 1; room <= 5; ++room) {
      if (room > 1) floor.lblNext_Click();
      const bool here = room == c.blueRoom;
      EXPECT_EQ(BlueSeats(floor), here ? 1 : 0) << c.what << ", room " << room;
      if (here) {
        EXPECT_EQ(floor.sSeat[c.blueSeat].Color, kLeaderSeat) << c.what;
      }
    }
  }
}

TEST_F(FloorTest, ClickingSeatsShowsThePlayerAndRestoresColours) {
  Field(80);
  Seat(7, "Ann", 2500, 0, 7);
  game.roster.PlayerName[1] = "Me";
  game.roster.PlayerBank[12] = 90000;  // the leader, at table 2
  Load();
  ASSERT_EQ(view.sSeat[12].Color, kLeaderSeat);

  view.sSeat_Click(7);
  EXPECT_EQ(view.sSeat[7].Color, kSelectedSeat);
  EXPECT_TRUE(view.lblSeatData.Visible);
  EXPECT_EQ(view.lblSeatData.Caption, "#7 Ann   $2,500");
  EXPECT_EQ(view.SelTable, 1);
  EXPECT_EQ(view.SeatDataPosition, (Point{18, 55}));

  view.sSeat_Click(12);  // the first seat gets its colour back
  EXPECT_EQ(view.sSeat[7].Color, kComputerSeat);
  EXPECT_EQ(view.sSeat[12].Color, kSelectedSeat);
  EXPECT_EQ(view.lblSeatData.Caption, "#12 P12   $90,000");
  // The caption in parts, so that a window short of room can cut the name alone.
  EXPECT_EQ(view.SeatData.Head, "#12 ");
  EXPECT_EQ(view.SeatData.Name, "P12");
  EXPECT_EQ(view.SeatData.Tail, "   $90,000");
  EXPECT_EQ(view.SeatDataPosition, (Point{18, 119}));

  view.sSeat_Click(12);  // twice: still white
  EXPECT_EQ(view.sSeat[12].Color, kSelectedSeat);

  view.sSeat_Click(1);  // the leader turns blue again, player 1 white
  EXPECT_EQ(view.sSeat[12].Color, kLeaderSeat);
  EXPECT_EQ(view.sSeat[1].Color, kSelectedSeat);
  EXPECT_EQ(view.lblSeatData.Caption, "#1 Me   $10,000");

  view.sSeat_Click(81);  // an empty seat takes no click
  EXPECT_EQ(view.SelSeat, 1);
  EXPECT_EQ(view.sSeat[81].Color, kInactiveSeat);
  EXPECT_EQ(view.lblSeatData.Caption, "#1 Me   $10,000");
}

TEST_F(FloorTest, SeatDataSitsAboveItsTable) {
  Field(200);
  Load();
  view.sSeat_Click(200);  // table 25, bottom right of the room
  EXPECT_EQ(view.SelTable, 25);
  EXPECT_EQ(view.SeatDataPosition, (Point{402, 311}));
}

TEST_F(FloorTest, ChangingTheRoomHidesTheSeatDataAndForgetsTheSeat) {
  Field(1000);
  Load();
  view.sSeat_Click(5);
  view.lblNext_Click();
  EXPECT_FALSE(view.lblSeatData.Visible);
  EXPECT_EQ(view.SelSeat, 0);
  EXPECT_EQ(view.sSeat[5].Color, kComputerSeat);
  view.sSeat_Click(9);
  view.lblPrevious_Click();
  EXPECT_FALSE(view.lblSeatData.Visible);
  EXPECT_EQ(view.SelSeat, 0);
  EXPECT_EQ(view.sSeat[5].Color, kComputerSeat);
  EXPECT_EQ(view.sSeat[9].Color, kComputerSeat);
}

TEST_F(FloorTest, ATableWithNobodyLeftIsDarkAndItsSeatsTakeNoClicks) {
  Field(80);
  for (int slot = 17; slot <= 24; ++slot) Out(slot, 90 - slot);
  Out(30, 50);
  Load();
  EXPECT_EQ(view.lblPlayers.Caption, "Players Remaining: 71");
  EXPECT_EQ(view.TableCount[3], 0);
  EXPECT_EQ(view.TableCount[4], 7);
  EXPECT_EQ(view.sTable[3], kEmptyTable);
  EXPECT_EQ(view.sTable[4], kActiveTable);
  for (int k = 17; k <= 24; ++k) EXPECT_FALSE(view.sSeat[k].Enabled) << k;
  EXPECT_EQ(view.sSeat[30].Color, kInactiveSeat);
  view.sSeat_Click(20);
  EXPECT_EQ(view.SelSeat, 0);
  EXPECT_FALSE(view.lblSeatData.Visible);
}

TEST_F(FloorTest, BeforeAnyGameEverySeatIsEmpty) {
  Load();
  EXPECT_EQ(view.lblPlayers.Caption, "Players Remaining: 0");
  EXPECT_EQ(view.Legend[1], "Player 1");
  EXPECT_EQ(view.LeaderTies, 0);
  for (int room = 1; room <= 5; ++room) {
    if (room > 1) view.lblNext_Click();
    ExpectRoom(room, 0, 0);
    EXPECT_EQ(BlueSeats(view), 0);
  }
  EXPECT_FALSE(view.lblNext.Enabled);
}

TEST_F(FloorTest, AFileThatDoesNotReadBackShowsTheMessage) {
  WriteFile("80,0,0,0\r\n0,\"A\",500,0,1\r\n");
  EXPECT_FALSE(view.Form_Load());
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  EXPECT_EQ(host.msgBoxes[0].text, "The casino floor could not be shown.");
  EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(host.msgBoxes[0].title, kAppTitle);
}

}  // namespace
}  // namespace holdem::testing
