#pragma once
// The game's state, grouped by its owner. `Game` inherits every group, so
// the procedures keep the rules' names (Bank[s], Pot, roster.PlayerBank[i]);
// a procedure group that needs one group takes only that one. Each group
// compares whole, and a failed New or Open puts whole groups back.

#include <array>
#include <cstdint>
#include <string>

#include "shell/Settings.h"
#include "tournament/Roster.h"

namespace holdem {

// The nine hand timers, in the order of the hand.
enum class TimerId : int {
  DealHole,
  BetHole,
  DealFlop,
  BetFlop,
  DealTurn,
  BetTurn,
  DealRiver,
  BetRiver,
  HandOver,
};
constexpr int kTimerCount = 9;

struct HandTimer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds

  bool operator==(const HandTimer&) const = default;
};

// Which hand timer is enabled and at what interval; the window's timers
// follow this after every engine call.
struct HandTimers {
  std::array<HandTimer, kTimerCount> Timers{};

  HandTimer& Timer(TimerId id) { return Timers[static_cast<int>(id)]; }
  const HandTimer& Timer(TimerId id) const { return Timers[static_cast<int>(id)]; }
  void Enable(TimerId id) { Timer(id).Enabled = true; }
  void Disable(TimerId id) { Timer(id).Enabled = false; }
  int EnabledTimerCount() const;
  void StopAllHandTimers();

  bool operator==(const HandTimers&) const = default;
};

// The seat state and hand counters of the hand being played: table 1's, and
// the scratch of every unseen table, which plays its hand on the same arrays.
// Index = seat 1..8 (0 unused).
struct SeatState {
  std::array<float, 9> Bank{};
  std::array<int32_t, 9> RoundBet{};
  std::array<int32_t, 9> BetTotal{};
  std::array<bool, 9> InHand{};
  std::array<bool, 9> HasRaised{};
  std::array<int16_t, 9> HoleClass{};
  std::array<int16_t, 9> HandRank{};
  std::array<std::string, 9> HandName{};
  std::array<int16_t, 9> Winner{};
  std::array<std::array<int16_t, 8>, 9> SeatCards{};      // (1),(2) hole, (3)..(7) board
  std::array<std::array<int16_t, 8>, 9> SeatBestRanks{};  // (1)..(7)
  // The stacks of an unseen table's seats while it plays.
  std::array<int32_t, 9> TableBank{};

  int16_t BetRound = 0;
  int32_t SmallBlind = 0;
  int16_t DealerSeat = 0;
  int16_t SmallBlindSeat = 0;
  int16_t LargeBlindSeat = 0;
  int16_t PlayersInHand = 0;
  int16_t CurrentPlayer = 0;
  int16_t PreviousPlayer = 0;
  std::array<int16_t, 52> Deck{};
  std::array<int16_t, 52> Shuffled{};
  int16_t CallPercent = 0;
  int16_t RaisePercent = 0;
  int16_t CardsKnown = 0;
  bool HandOver = false;
  bool P1WonHand = false;
  bool GameIsOver = false;
  // Public: other windows read them through PublicVariables.
  int16_t HighBetIndex = 0;
  int32_t HighBetValue = 0;
  int32_t Pot = 0;
  int16_t D = 0;
  // Table 1's result, copied out before the unseen tables reuse the arrays:
  // P1BetTotal .. P8BetTotal, P1Name .. P8Name and their sum, public.
  std::array<int32_t, 9> PBetTotal{};
  std::array<std::string, 9> PName{};
  int32_t T1Pot = 0;

  // The first seat in the hand from seat a (a itself included), testing at
  // most eight seats.
  int16_t FirstInHandFrom(int a) const;
  void EvaluateHands();
  void RateHoleCards();
  void SetAIBetOdds(const int16_t& Seat);
  // Seat s puts amount from stack (its chips at this table) into its round
  // bet and the pot.
  template <class Chips>
  void PutInPot(Chips& stack, int s, int32_t amount) {
    stack -= static_cast<Chips>(amount);
    RoundBet[s] += amount;
    Pot += amount;
  }

  bool operator==(const SeatState&) const = default;
};

// The field: the roster, who sits at table 1, the tables in play and the
// finishing places.
struct TournamentState {
  Roster roster;
  std::array<std::string, 9> SeatName{};
  int16_t NumTables = 0;
  std::array<int16_t, kMaxTables + 1> TableDealer{};
  // Public: other windows read them through PublicVariables.
  int16_t PlayersLeft = 0;
  int16_t P1Finish = 0;
  int16_t NextFinisher = 0;
  bool FileIsDirty = false;

  bool operator==(const TournamentState&) const = default;
};

// The settings file's three settings and the program folder.
struct ProgramSettings : GameSettings {
  std::string AppPath;  // the program folder with a trailing separator

  bool operator==(const ProgramSettings&) const = default;
};

// The public variables that carry a request or a result between the table
// and another window: the bet amount, the new game and the file, the name.
// The game's own state is kept elsewhere, so putting these back never
// undoes a hand.
struct PublicExchange {
  std::string sPlayerName;
  int32_t P1BetAmount = 0;
  int32_t P1AmountToCall = 0;
  int32_t P1Raise = 0;
  int32_t P1Bank = 0;
  int16_t Hand = 0;
  std::string SavedGamePath;
  std::string StandingsPath;
  int16_t Players = 0;
  bool NewGameCanceled = false;

  bool operator==(const PublicExchange&) const = default;
};

}  // namespace holdem
