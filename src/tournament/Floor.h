#pragma once
// The casino floor without its window: every table of the field as five
// rooms of 25 tables, each seat a coloured square, and the player behind a
// clicked seat named beside his table.

#include <array>
#include <cstdint>
#include <string>

#include "table/View.h"
#include "tournament/Rgb.h"
#include "tournament/Roster.h"
#include "tournament/StandingsFile.h"

namespace holdem {

constexpr int kRooms = 5;

constexpr Rgb kComputerSeat{255, 0, 0};
constexpr Rgb kPlayer1Seat{255, 255, 0};
constexpr Rgb kInactiveSeat{64, 0, 0};
constexpr Rgb kLeaderSeat{0, 0, 255};
constexpr Rgb kSelectedSeat{255, 255, 255};
constexpr Rgb kActiveTable{0, 128, 0};
constexpr Rgb kEmptyTable{0, 64, 0};
// The legend's swatches, Legend(1..4); its inactive swatch is lighter than
// an inactive seat.
constexpr std::array<Rgb, 5> kLegendSwatch{Rgb{}, kPlayer1Seat, kComputerSeat, Rgb{128, 0, 0},
                                           kLeaderSeat};

// The layout of a room, in pixels of the window's client area.
struct Point {
  int X = 0;
  int Y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};
constexpr int kTableWidth = 73;
constexpr int kTableHeight = 41;
constexpr int kSeatSize = 8;  // 125 twips is 8 1/3 pixels
// Table control t (1..25): five columns of five, numbered down the columns.
Point TablePosition(int t);
// Seat control k (1..200): seat ((k - 1) mod 8) + 1 around table control ceil(k / 8).
Point SeatPosition(int k);

// The seat data's caption in its parts, "#7 " "Ann" "   $2,500", so that a
// window short of room can cut the name and keep the number and chips whole.
struct SeatDataText {
  std::string Head;
  std::string Name;
  std::string Tail;
  std::string Whole() const { return Head + Name + Tail; }
};

struct SeatSquare {
  Rgb Color = kInactiveSeat;
  bool Enabled = false;
};

// Row i of the copy is slot i.
class Floor : public StandingsCopy {
 public:
  explicit Floor(PublicVariables game) : game_(game) {}

  // Reads the freshly written file and draws room 1. False when the file
  // cannot be read: the player has been told, and no window is to be shown.
  bool Form_Load();
  void lblNext_Click();
  void lblPrevious_Click();
  void lblClose_Click() { Unloaded = true; }
  void sSeat_Click(int k);

  int16_t LeaderIndex = 1;
  int16_t LeaderTies = 0;
  int16_t PlayersRemaining = 0;
  std::array<int16_t, kMaxTables + 1> TableCount{};
  int16_t CurRoom = 1;
  int16_t SelSeat = 0;  // 1..200, 0 = none
  int16_t SelTable = 0;
  Rgb SelSeatColor;

  std::array<SeatSquare, kSlotsPerRoom + 1> sSeat{};  // 1..200
  std::array<Rgb, kTablesPerRoom + 1> sTable{};       // 1..25
  std::array<std::string, kTablesPerRoom + 1> lblTable{};
  LabelView lblPlayers{"Players Remaining: ", true};
  LabelView lblRoom{"Room: 1", true};
  std::array<std::string, 5> Legend{"", "Player 1", "Computer Player", "Inactive Player",
                                    "Chip Leader"};
  LabelView lblSeatData;   // hidden until a seat is clicked
  SeatDataText SeatData;   // its caption, part by part
  Point SeatDataPosition;  // its top left corner
  ButtonView lblPrevious{"[PREVIOUS]", true};
  ButtonView lblNext{"[NEXT]", true};
  ButtonView lblClose{"[CLOSE]", true};
  bool Unloaded = false;  // closed by "[CLOSE]"

 private:
  bool LoadFloor();
  void CountPlayers();
  void ShowRoom();
  void ChangeRoom(int step);
  void RestoreSelectedSeat();

  PublicVariables game_;
};

}  // namespace holdem
