#pragma once
// The hand evaluator: the best hand a seat's known cards make, as a hand rank
// code (lower is better), its name, and on the river the ranks in tie-break
// order. One rule for table 1 and for the unseen tables.

#include <array>
#include <cstdint>
#include <string>

namespace holdem {

struct SeatEvaluation {
  int16_t code = 199;
  // The hand name for codes 1..151, empty otherwise (the caller then keeps
  // the seat's old name).
  const char* name = "";
  // (1)..(7): the ranks of the seat's cards in tie-break order; (0) unused.
  std::array<int16_t, 8> bestRanks{};
};

// seatCards: (1),(2) the hole cards, (3)..(7) the board; cardsKnown 5, 6 or 7
// (2 is accepted as well and gives some code 1..199). Codes 152..198 become
// 199 when cardsKnown is 7.
SeatEvaluation EvaluateSeat(const std::array<int16_t, 8>& seatCards, int cardsKnown);

}  // namespace holdem
