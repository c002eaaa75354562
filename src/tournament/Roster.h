#pragma once
// The roster: one player record per slot 1..1000 (element 0 unused), and the
// arithmetic that maps slots to tables, seats and rooms.

#include <array>
#include <cstdint>
#include <string>

namespace holdem {

constexpr int kMaxSlots = 1000;
constexpr int kMaxTables = 125;
constexpr int kSeatsPerTable = 8;
constexpr int kTablesPerRoom = 25;
constexpr int kSlotsPerRoom = kTablesPerRoom * kSeatsPerTable;

struct Roster {
  std::array<int16_t, kMaxSlots + 1> PlayerSpare{};
  std::array<std::string, kMaxSlots + 1> PlayerName{};
  std::array<int32_t, kMaxSlots + 1> PlayerBank{};
  std::array<int16_t, kMaxSlots + 1> PlayerFinish{};
  std::array<int16_t, kMaxSlots + 1> PlayerID{};

  bool operator==(const Roster&) const = default;
};

// The header line of a roster file.
struct RosterHeader {
  int16_t Players = 0;
  int16_t Hand = 0;
  int16_t DealerSeat = 0;
  int32_t SmallBlind = 0;
};

inline int SlotOf(int table, int seat) { return (table - 1) * kSeatsPerTable + seat; }
inline int TableOfSlot(int slot) { return (slot + kSeatsPerTable - 1) / kSeatsPerTable; }
inline int SeatOfSlot(int slot) { return (slot - 1) % kSeatsPerTable + 1; }
inline int RoomOfSlot(int slot) { return (slot + kSlotsPerRoom - 1) / kSlotsPerRoom; }
inline int FirstSlotOfRoom(int room) { return (room - 1) * kSlotsPerRoom + 1; }
inline int PositionInRoom(int slot) { return slot - (RoomOfSlot(slot) - 1) * kSlotsPerRoom; }
inline int TableInRoom(int table) { return (table - 1) % kTablesPerRoom + 1; }

// Swaps the players of two slots: name, chips, place and number travel with
// the player; PlayerSpare stays with its slot.
void MovePlayer(Roster& roster, int slotA, int slotB);

}  // namespace holdem
