#pragma once
// Pieces of the unseen hands at tables 2 and up. Each works on the seat
// state, whose arrays the other tables use as scratch, with TableBank as the
// seats' stacks.

#include <cstdint>
#include <string>

#include "table/GameState.h"
#include "table/Random.h"

namespace holdem {

// The longest a betting round of an unseen table may run.
constexpr int kMaxTurnsPerRound = 1000;

// One betting round from CurrentPlayer until play comes back to the seat
// that holds HighBetIndex, a fold leaves one seat, or the turns run out.
void PlayTableBettingRound(SeatState& seats, RandomSource& rnd);

// What a showdown at an unseen table paid, against the pot it had.
struct TablePayout {
  int64_t PotAtShowdown = 0;
  int64_t PaidOut = 0;
  int64_t PaidBack = 0;
  int16_t WinnerCount = 0;
};

// Pays the pot of an unseen table's hand into TableBank.
TablePayout PlayTableShowdown(SeatState& seats);

// The message that reports a payout that does not add up to the pot; empty
// when it does.
std::string PayoutMismatch(const TablePayout& payout);

}  // namespace holdem
