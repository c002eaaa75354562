#include "table/Odds.h"

#include <array>

#include "table/Evaluator.h"
#include "table/GameState.h"
#include "table/Types.h"

namespace holdem {

namespace {

// Jacks to aces are high; the ten counts as low.
bool IsHigh(int16_t rank) { return rank >= kRankJack; }

// Two cards of different ranks, by [first high][second high][suited]. The
// order of the cards counts: a high first card needs no suit.
constexpr int16_t kUnpairedClass[2][2][2] = {
    {{8, 7}, {6, 5}},  // first card low
    {{5, 5}, {4, 3}},  // first card high
};

struct Odds {
  int16_t call;
  int16_t raise;
};

// From the flop on, one row per range of hand rank codes, with one pair of
// odds for each count (0, 1, 2) of the seat's hole cards in its three of a
// kind, two pair or one pair.
struct HandRankRow {
  int16_t lastCode;
  std::array<Odds, 3> byHoleCards;
};

constexpr HandRankRow Row(int16_t lastCode, Odds odds) { return {lastCode, {odds, odds, odds}}; }
constexpr HandRankRow Row(int16_t lastCode, Odds none, Odds one, Odds two) {
  return {lastCode, {none, one, two}};
}

struct BetOdds {
  std::array<Odds, 9> byHoleClass;  // classes 1..8 before the flop
  std::array<HandRankRow, 19> byHandRank;
};

constexpr BetOdds BetOddsTable = {
    {{{0, 0}, {90, 25}, {75, 20}, {65, 10}, {55, 5}, {50, 5}, {40, 5}, {30, 0}, {10, 0}}},
    {{
        Row(27, {100, 75}),                      // straight flushes, quads, big full houses
        Row(31, {95, 60}),                       // tens to sevens full
        Row(36, {90, 50}),                       // sixes to deuces full
        Row(37, {80, 40}),                       // flush
        Row(41, {75, 35}),                       // straights ace- to jack-high
        Row(47, {70, 30}),                       // straights ten- to five-high
        Row(52, {60, 15}, {80, 30}, {90, 40}),   // three aces .. tens
        Row(55, {50, 10}, {70, 25}, {85, 35}),   // three nines .. sevens
        Row(60, {50, 10}, {65, 25}, {80, 30}),   // three sixes .. deuces
        Row(138, {50, 10}, {65, 25}, {80, 30}),  // two pair
        Row(139, {50, 10}, {85, 30}, {95, 45}),  // aces
        Row(140, {50, 10}, {80, 30}, {95, 45}),  // kings
        Row(143, {50, 10}, {85, 30}, {90, 40}),  // queens, jacks, tens
        Row(146, {40, 10}, {70, 20}, {80, 30}),  // nines, eights, sevens
        Row(151, {40, 10}, {60, 20}, {70, 30}),  // sixes .. deuces
        Row(152, {70, 20}),                      // four to a flush
        Row(153, {65, 15}),                      // spread
        Row(162, {50, 10}),                      // two high cards
        Row(INT16_MAX, {10, 0}),                 // nothing, not in the hand
    }},
};

// How many of the two hole cards take part in the hand's three of a kind,
// two pair or one pair, judged by rank alone.
int HoleCardsInCombination(int16_t handRank, int16_t firstCard, int16_t secondCard) {
  const CombinationRanks ranks = CombinationRanksOf(handRank);
  const auto countOf = [&](int16_t rank) {
    if (rank == 0) return 0;
    return (RankOf(firstCard) == rank ? 1 : 0) + (RankOf(secondCard) == rank ? 1 : 0);
  };
  return countOf(ranks.high) + countOf(ranks.low);
}

}  // namespace

int16_t HoleClassOf(int16_t firstCard, int16_t secondCard) {
  const int16_t r1 = RankOf(firstCard);
  const int16_t r2 = RankOf(secondCard);
  if (r1 == r2) return r1 >= 8 ? 1 : 2;  // nines and up are the big pairs
  const bool suited = SuitOf(firstCard) == SuitOf(secondCard);
  return kUnpairedClass[IsHigh(r1)][IsHigh(r2)][suited];
}

void SeatState::RateHoleCards() {
  for (int s = 1; s <= 8; ++s) HoleClass[s] = HoleClassOf(SeatCards[s][1], SeatCards[s][2]);
}

void SeatState::SetAIBetOdds(const int16_t& Seat) {
  const auto& cards = SeatCards[Seat];
  Odds odds{};
  if (CardsKnown == 2) {
    const int16_t holeClass = HoleClass[Seat];
    if (holeClass < 1 || holeClass > 8) return;  // not rated: the odds stay as they were
    odds = BetOddsTable.byHoleClass[holeClass];
  } else {
    const int16_t code = HandRank[Seat];
    const int n = HoleCardsInCombination(code, cards[1], cards[2]);
    for (const auto& row : BetOddsTable.byHandRank) {
      if (code <= row.lastCode) {
        odds = row.byHoleCards[n];
        break;
      }
    }
  }
  CallPercent = odds.call;
  RaisePercent = odds.raise;
}

}  // namespace holdem
