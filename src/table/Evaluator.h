#pragma once
// The hand evaluator: the best hand a seat's known cards make, as a hand rank
// code (lower is better), its name, and on the river the ranks in tie-break
// order. One rule for table 1 and for the unseen tables.

#include <array>
#include <cstdint>

namespace holdem {

constexpr int16_t kLastNamedCode = 151;  // one pair of deuces
constexpr int16_t kFourToAFlushCode = 152;
constexpr int16_t kNothingCode = 199;
constexpr int16_t kNotInHandCode = 200;

// Eight bytes, so that it comes back in a register.
struct SeatEvaluation {
  int16_t code = kNothingCode;
  // The ranks of the seat's cards in tie-break order, four bits each:
  // position i (1..7) in bits 4i..4i+3; 0 past the known cards.
  uint32_t packedRanks = 0;

  int16_t BestRank(int position) const {
    return static_cast<int16_t>(packedRanks >> 4 * position & 0xF);
  }
  // (1)..(7) as above; (0) unused.
  std::array<int16_t, 8> BestRanks() const {
    std::array<int16_t, 8> ranks{};
    for (int i = 1; i <= 7; ++i) ranks[i] = BestRank(i);
    return ranks;
  }
  // The hand name for codes 1..151, empty otherwise (the caller then keeps
  // the seat's old name).
  const char* Name() const;
};

// seatCards: (1),(2) the hole cards, (3)..(7) the board, valid distinct cards
// 1..52 in the known positions; cardsKnown 5, 6 or 7 (2 is accepted as well
// and gives some code 1..199). Codes 152..198 become 199 when cardsKnown is 7.
// Answers from lookup tables built from EvaluateSeatByRule.
SeatEvaluation EvaluateSeat(const std::array<int16_t, 8>& seatCards, int cardsKnown);

// The code of EvaluateSeat alone, for the unseen tables, which read nothing
// else.
int16_t EvaluateSeatCode(const std::array<int16_t, 8>& seatCards, int cardsKnown);

// The same evaluation worked out step by step as the game states its rule:
// count, find the groups, order the cards, run the chain of tests.
SeatEvaluation EvaluateSeatByRule(const std::array<int16_t, 8>& seatCards, int cardsKnown);

// The ranks that make a three of a kind, two pair or one pair code: the three
// or the higher pair, then the lower pair of a two pair; 0 where there is none.
struct CombinationRanks {
  int16_t high = 0;
  int16_t low = 0;
};
CombinationRanks CombinationRanksOf(int16_t code);

}  // namespace holdem
