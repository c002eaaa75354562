// Table balancing between hands and the blinds schedule.
#include <array>
#include <span>

#include "table/Game.h"

namespace holdem {

namespace {

constexpr int kMaxPasses = 100;

// The sounds for one to six players gained by table 1.
constexpr std::array<const char*, 7> kMovedSounds = {
    "", "MOVED", "TWOMOVED", "THREEMOVED", "FOURMOVED", "FIVEMOVED", "SIXMOVED"};

using TableCounts = std::array<int16_t, kMaxTables + 1>;

int16_t CountTable(const Roster& roster, int table) {
  int16_t n = 0;
  for (int seat = 1; seat <= kSeatsPerTable; ++seat)
    n += roster.PlayerBank[SlotOf(table, seat)] > 0;
  return n;
}

// The first slot of a table, in seat order, that holds chips (wantChips) or is
// empty; slot 1 never qualifies. 0 when there is none.
int FirstSlotAt(const Roster& roster, int table, bool wantChips) {
  for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
    const int slot = SlotOf(table, seat);
    if (slot != 1 && (roster.PlayerBank[slot] > 0) == wantChips) return slot;
  }
  return 0;
}

// The first empty slot, in slot order, of the tables that stay in play when
// the last one closes. Slot 1 is player 1's for the whole game, even when
// player 1 is out (a lost game opened again).
int CloseTarget(const Roster& roster, int closing) {
  for (int slot = 2; slot <= (closing - 1) * kSeatsPerTable; ++slot) {
    if (roster.PlayerBank[slot] <= 0) return slot;
  }
  return 0;
}

// The seats of tables 1..n that a player may take: all but player 1's own
// slot while he is out.
int SeatsOnTables(const Roster& roster, int n) {
  return n * kSeatsPerTable - (roster.PlayerBank[1] > 0 ? 0 : 1);
}

// Swaps two slots as MovePlayer does and keeps the counts of players with
// chips in step, so that no pass needs to count all the tables again.
void MoveCounted(Roster& roster, TableCounts& counts, int from, int to) {
  const int moved = (roster.PlayerBank[from] > 0) - (roster.PlayerBank[to] > 0);
  MovePlayer(roster, from, to);
  counts[TableOfSlot(from)] = static_cast<int16_t>(counts[TableOfSlot(from)] - moved);
  counts[TableOfSlot(to)] = static_cast<int16_t>(counts[TableOfSlot(to)] + moved);
}

}  // namespace

void Game::BalanceTables() {
  if (Players == 8) {
    NumTables = 1;
    return;
  }
  TableCounts TableCount{};
  PlayersLeft = 0;
  for (int t = 1; t <= kMaxTables; ++t) {
    TableCount[t] = CountTable(roster, t);
    PlayersLeft += TableCount[t];
  }
  const int16_t table1Before = TableCount[1];
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    // The fullest is the highest-numbered of the largest tables, the emptiest
    // the lowest-numbered of the smallest; a table that just lost the fullest
    // comparison is not weighed for the emptiest in the same step.
    // The two counts found so far ride along, so that no step waits on a
    // load from the table just chosen.
    NumTables = 0;
    int FullestTable = kMaxTables;
    int EmptiestTable = 1;
    int16_t fullest = TableCount[FullestTable];
    int16_t emptiest = TableCount[EmptiestTable];
    for (int i = 1; i <= kMaxTables; ++i) {
      const int16_t count = TableCount[i];
      const int16_t mirrored = TableCount[kMaxTables + 1 - i];
      if (count > 0) ++NumTables;
      if (mirrored > fullest) {
        FullestTable = kMaxTables + 1 - i;
        fullest = mirrored;
      } else if (count > 0 && count < emptiest) {
        EmptiestTable = i;
        emptiest = count;
      }
    }

    // The scan can pass over a table in play for the emptiest (the one that
    // just lost the fullest comparison); left with a lone player, that table
    // could deal no hand, so it is weighed after all.
    for (int t = 1; t <= NumTables; ++t) {
      if (TableCount[t] == 1 && TableCount[EmptiestTable] > 1) EmptiestTable = t;
    }

    if (NumTables < 2) {
      lblGoodLuck.Caption = "Final Table!";
      break;
    }
    const int fewest = TableCount[EmptiestTable];
    if (fewest > 5) break;
    if (TableCount[FullestTable] - fewest < 2 && fewest > 4) break;

    if (PlayersLeft > SeatsOnTables(roster, NumTables - 1)) {
      const int from = FirstSlotAt(roster, FullestTable, true);
      const int to = FirstSlotAt(roster, EmptiestTable, false);
      if (from != 0 && to != 0) MoveCounted(roster, TableCount, from, to);
    } else {
      for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
        const int slot = SlotOf(NumTables, seat);
        if (roster.PlayerBank[slot] <= 0) continue;
        const int to = CloseTarget(roster, NumTables);
        if (to != 0) MoveCounted(roster, TableCount, slot, to);
      }
      --NumTables;
    }
  }

  const int gained = TableCount[1] - table1Before;
  if (gained >= 1 && gained <= 6) PlayIfSoundOn(kMovedSounds[gained]);
}

namespace {

struct BlindStep {
  int16_t above;  // players left must be greater than this
  int32_t smallBlind;
};

struct BlindsSchedule {
  int16_t players;
  std::span<const BlindStep> steps;
  int32_t otherwise;
};

constexpr BlindStep kBlinds8[] = {{6, 100}, {4, 200}, {3, 400}, {2, 600}};
constexpr BlindStep kBlinds80[] = {{60, 100}, {50, 200},  {40, 400}, {30, 600},
                                   {20, 800}, {10, 1000}, {5, 2000}, {3, 4000}};
constexpr BlindStep kBlinds200[] = {{160, 100}, {120, 200}, {80, 400},  {60, 600},
                                    {50, 800},  {40, 1000}, {30, 1500}, {20, 2000},
                                    {10, 4000}, {5, 7000},  {3, 10000}};
constexpr BlindStep kBlinds1000[] = {{900, 100},  {800, 200},  {700, 400},  {600, 600},  {500, 800},
                                     {400, 1000}, {300, 1500}, {200, 2000}, {100, 4000}, {50, 7000},
                                     {30, 10000}, {15, 15000}, {7, 20000},  {3, 25000}};

constexpr BlindsSchedule kSchedules[] = {{8, kBlinds8, 1000},
                                         {80, kBlinds80, 8000},
                                         {200, kBlinds200, 15000},
                                         {1000, kBlinds1000, 35000}};

}  // namespace

void Game::SetBlinds() {
  for (const BlindsSchedule& schedule : kSchedules) {
    if (schedule.players != Players) continue;
    SmallBlind = schedule.otherwise;
    for (const BlindStep& step : schedule.steps) {
      if (PlayersLeft > step.above) {
        SmallBlind = step.smallBlind;
        break;
      }
    }
    return;
  }
}

}  // namespace holdem
