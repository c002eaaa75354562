#include "tournament/Floor.h"

#include "table/Types.h"

namespace holdem {

namespace {

constexpr int kColumnX[] = {16, 112, 208, 304, 400};
constexpr int kRowY[] = {72, 136, 200, 264, 328};
// Seats 1..8 around a table, from its top left corner, in the seat order of
// the table window: bottom centre, then clockwise.
constexpr Point kSeatOffset[] = {{},      {32, 32}, {8, 32},  {0, 16}, {8, 0},
                                 {32, 0}, {56, 0},  {64, 16}, {56, 32}};
// The seat data sits 250 twips above its table and 25 twips right of it.
constexpr Point kSeatDataOffset{2, -17};

}  // namespace

Point TablePosition(int t) {
  const int column = (t - 1) / 5;
  const int row = (t - 1) % 5;
  return {kColumnX[column], kRowY[row]};
}

Point SeatPosition(int k) {
  const Point table = TablePosition(TableOfSlot(k));
  const Point offset = kSeatOffset[SeatOfSlot(k)];
  return {table.X + offset.X, table.Y + offset.Y};
}

bool Floor::Form_Load() {
  lblSeatData.Visible = false;
  SelSeat = 0;
  CurRoom = 1;
  lblRoom.Caption = "Room: 1";
  lblPrevious.Enabled = false;
  if (!LoadFloor()) return false;
  ShowRoom();
  return true;
}

bool Floor::LoadFloor() {
  LeaderTies = 0;
  LeaderIndex = 1;
  if (!ReadStandingsFile(game_, kFloorNotShown)) return false;
  for (int i = 1; i <= StandCount; ++i) {
    if (rows.PlayerBank[i] > rows.PlayerBank[LeaderIndex]) {
      LeaderIndex = static_cast<int16_t>(i);
      LeaderTies = 1;
    } else if (rows.PlayerBank[i] == rows.PlayerBank[LeaderIndex]) {
      ++LeaderTies;
    }
    if (rows.PlayerID[i] == 1) Legend[1] = rows.PlayerName[i];
  }
  CountPlayers();
  return true;
}

void Floor::CountPlayers() {
  PlayersRemaining = 0;
  TableCount.fill(0);
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    if (rows.PlayerBank[slot] <= 0) continue;
    ++PlayersRemaining;
    ++TableCount[TableOfSlot(slot)];
  }
  lblPlayers.Caption = "Players Remaining: " + std::to_string(PlayersRemaining);
}

void Floor::ShowRoom() {
  const int firstSlot = FirstSlotOfRoom(CurRoom) - 1;
  for (int k = 1; k <= kSlotsPerRoom; ++k) {
    const int s = firstSlot + k;
    const bool active = rows.PlayerBank[s] >= 1;
    sSeat[k].Enabled = active;
    sSeat[k].Color = !active ? kInactiveSeat : rows.PlayerID[s] == 1 ? kPlayer1Seat : kComputerSeat;
  }
  const int firstTable = (CurRoom - 1) * kTablesPerRoom;
  for (int t = 1; t <= kTablesPerRoom; ++t) {
    const int g = firstTable + t;
    sTable[t] = TableCount[g] > 0 ? kActiveTable : kEmptyTable;
    lblTable[t] = std::to_string(g);
  }
  // A leader only when one player alone holds the most chips. A leader
  // without chips (a file where nobody has any) would mark a seat that is out.
  if (LeaderTies == 1 && RoomOfSlot(LeaderIndex) == CurRoom && rows.PlayerBank[LeaderIndex] >= 1)
    sSeat[PositionInRoom(LeaderIndex)].Color = kLeaderSeat;
}

void Floor::RestoreSelectedSeat() {
  if (SelSeat > 0) sSeat[SelSeat].Color = SelSeatColor;
}

void Floor::ChangeRoom(int step) {
  RestoreSelectedSeat();
  lblSeatData.Visible = false;
  CurRoom = static_cast<int16_t>(CurRoom + step);
  lblPrevious.Enabled = CurRoom > 1;
  lblNext.Enabled = CurRoom < kRooms;
  ShowRoom();
  lblRoom.Caption = "Room: " + std::to_string(CurRoom);
  SelSeat = 0;
}

void Floor::lblNext_Click() {
  if (lblNext.Enabled && CurRoom < kRooms) ChangeRoom(+1);
}

void Floor::lblPrevious_Click() {
  if (lblPrevious.Enabled && CurRoom > 1) ChangeRoom(-1);
}

void Floor::sSeat_Click(int k) {
  if (k < 1 || k > kSlotsPerRoom || !sSeat[k].Enabled) return;
  RestoreSelectedSeat();
  SelSeat = static_cast<int16_t>(k);
  SelTable = static_cast<int16_t>(TableOfSlot(k));
  SelSeatColor = sSeat[k].Color;
  sSeat[k].Color = kSelectedSeat;
  const int s = FirstSlotOfRoom(CurRoom) - 1 + k;
  SeatData = {"#" + std::to_string(rows.PlayerID[s]) + " ", rows.PlayerName[s],
              "   $" + FormatMoney(rows.PlayerBank[s])};
  lblSeatData.Caption = SeatData.Whole();
  lblSeatData.Visible = true;
  const Point table = TablePosition(SelTable);
  SeatDataPosition = {table.X + kSeatDataOffset.X, table.Y + kSeatDataOffset.Y};
}

}  // namespace holdem
