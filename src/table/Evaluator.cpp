#include "table/Evaluator.h"

#include <algorithm>
#include <cassert>

#include "table/Game.h"

namespace holdem {

namespace {

// ---- The codes, each written once ----

constexpr int16_t kRoyalFlushCode = 1;
constexpr int16_t kStraightFlushFiveHighCode = 10;
constexpr int16_t kFlushCode = 37;
constexpr int16_t kStraightFiveHighCode = 47;
constexpr int16_t kSpreadCode = 153;
constexpr int16_t kRankFive = 4;
constexpr int16_t kRankSix = 5;

constexpr int16_t StraightFlushCode(int top) { return static_cast<int16_t>(14 - top); }
constexpr int16_t FourOfAKindCode(int r) { return static_cast<int16_t>(24 - r); }
constexpr int16_t FullHouseCode(int trips) { return static_cast<int16_t>(37 - trips); }
constexpr int16_t StraightCode(int top) { return static_cast<int16_t>(51 - top); }
constexpr int16_t ThreeOfAKindCode(int r) { return static_cast<int16_t>(61 - r); }
constexpr int16_t TwoPairCode(int high, int low) {
  return static_cast<int16_t>(138 - high * (high - 3) / 2 - low);
}
constexpr int16_t OnePairCode(int r) { return static_cast<int16_t>(152 - r); }

// Two high cards among the known cards, in the order they are tested.
struct HighCardsGrade {
  int16_t first, second, code;
};
constexpr HighCardsGrade kHighCardsGrades[] = {
    {kRankAce, kRankKing, 154},   {kRankAce, kRankQueen, 155}, {kRankAce, kRankJack, 156},
    {kRankKing, kRankQueen, 157}, {kRankKing, kRankJack, 158}, {kRankQueen, kRankJack, 159},
    {kRankAce, kRankTen, 160},    {kRankKing, kRankTen, 161},  {kRankQueen, kRankTen, 162},
};

// Names by the last code of each kind of hand; one pair names follow.
struct NamedCodes {
  int16_t lastCode;
  const char* name;
};
constexpr NamedCodes kHandNames[] = {
    {1, "Royal Flush"}, {10, "Straight Flush"}, {23, "Four of a Kind"},  {36, "Full House"},
    {37, "Flush"},      {47, "Straight"},       {60, "Three of a Kind"}, {138, "Two Pair"},
};
// By pair rank index 1 (deuces) .. 13 (aces).
constexpr const char* kPairNames[] = {"",      "Dueces", "Threes", "Fours", "Fives",
                                      "Sixes", "Sevens", "Eights", "Nines", "Tens",
                                      "Jacks", "Queens", "Kings",  "Aces"};

const char* HandNameOf(int16_t code) {
  for (const auto& named : kHandNames)
    if (code <= named.lastCode) return code >= 1 ? named.name : "";
  if (code <= kLastNamedCode) return kPairNames[OnePairCode(0) - code];
  return "";
}

// ---- One seat's working values, cleared for every seat ----

struct WorkingCard {
  int16_t card = 0;
  int16_t rank = 0;
};

struct WorkingHand {
  int cardsKnown = 0;
  std::array<int16_t, 14> rankCount{};  // by rank index 1..13
  std::array<int16_t, 4> suitCount{};
  int16_t QuadRank = 0;
  int16_t TripsRank = 0;
  int16_t PairRank = 0;
  int16_t SecondPairRank = 0;
  int flushSuit = -1;                 // the suit with five or more cards
  std::array<WorkingCard, 8> list{};  // positions 1..cardsKnown

  // B1, B2, ...: the rank at a position of the ordered list, 0 past its end.
  int16_t B(int i) const { return i <= cardsKnown ? list[i].rank : 0; }
  WorkingCard* Position(int i) { return list.data() + i; }
};

WorkingHand FillWorkingList(const std::array<int16_t, 8>& seatCards, int cardsKnown) {
  WorkingHand h;
  h.cardsKnown = std::clamp(cardsKnown, 0, 7);
  for (int i = 1; i <= h.cardsKnown; ++i) {
    const int16_t card = seatCards[i];
    assert(card >= 1 && card <= 52);
    h.list[i] = {card, RankOf(card)};
    ++h.rankCount[RankOf(card)];
    ++h.suitCount[SuitOf(card)];
  }
  for (int suit = 0; suit < 4; ++suit)
    if (h.suitCount[suit] >= 5) h.flushSuit = suit;
  return h;
}

void FindGroups(WorkingHand& h) {
  for (int16_t r = 1; r <= kRankAce; ++r) {
    switch (h.rankCount[r]) {
      case 4:
        h.QuadRank = r;
        break;
      case 3:
        // Of two threes the lower one plays as the pair.
        if (h.TripsRank != 0 && h.TripsRank > h.PairRank) {
          if (h.PairRank != 0) h.SecondPairRank = h.PairRank;
          h.PairRank = h.TripsRank;
        }
        h.TripsRank = r;
        break;
      case 2:
        if (h.PairRank != 0) h.SecondPairRank = h.PairRank;
        h.PairRank = r;
        break;
    }
  }
}

void SortHighestFirst(WorkingHand& h, int from) {
  if (from > h.cardsKnown) return;
  std::stable_sort(h.Position(from), h.Position(h.cardsKnown + 1),
                   [](const WorkingCard& a, const WorkingCard& b) { return a.rank > b.rank; });
}

// Moves `count` cards of `rank` to the positions from `from` on; returns the
// position after them. The cards behind are sorted again afterwards.
int BringToFront(WorkingHand& h, int from, int16_t rank, int count) {
  int next = from;
  for (int i = from; i <= h.cardsKnown && next < from + count; ++i)
    if (h.list[i].rank == rank) std::swap(h.list[i], h.list[next++]);
  return next;
}

void OrderWorkingList(WorkingHand& h) {
  if (h.flushSuit >= 0) {
    // The flush suit's cards first, highest first; the others follow, also
    // highest first, though nothing reads them.
    const auto* flushEnd =
        std::stable_partition(h.Position(1), h.Position(h.cardsKnown + 1),
                              [&](const WorkingCard& c) { return SuitOf(c.card) == h.flushSuit; });
    const int firstOther = static_cast<int>(flushEnd - h.list.data());
    std::stable_sort(h.Position(1), h.Position(firstOther),
                     [](const WorkingCard& a, const WorkingCard& b) { return a.rank > b.rank; });
    SortHighestFirst(h, firstOther);
    return;
  }
  SortHighestFirst(h, 1);
  int next = 1;
  if (h.QuadRank != 0) {
    next = BringToFront(h, next, h.QuadRank, 4);
  } else if (h.TripsRank != 0) {
    next = BringToFront(h, next, h.TripsRank, 3);
    if (h.PairRank != 0) next = BringToFront(h, next, h.PairRank, 2);
  } else if (h.PairRank != 0) {
    next = BringToFront(h, next, h.PairRank, 2);
    if (h.SecondPairRank != 0) next = BringToFront(h, next, h.SecondPairRank, 2);
  }
  SortHighestFirst(h, next);
}

// ---- The chain of tests: each gives its code, or 0 when it does not match ----

int16_t FlushTest(const WorkingHand& h) {
  if (h.flushSuit < 0) return 0;
  const int n = h.suitCount[h.flushSuit];
  for (int i = 1; i + 4 <= n; ++i) {
    if (h.B(i) - h.B(i + 4) == 4)
      return h.B(i) == kRankAce ? kRoyalFlushCode : StraightFlushCode(h.B(i));
  }
  if (h.B(1) == kRankAce && h.B(n - 3) == kRankFive && h.B(n) == 1)
    return kStraightFlushFiveHighCode;
  return kFlushCode;
}

int16_t FourOfAKindTest(const WorkingHand& h) {
  for (int r = kRankAce; r >= 1; --r)
    if (h.rankCount[r] == 4) return FourOfAKindCode(r);
  return 0;
}

int16_t FullHouseTest(const WorkingHand& h) {
  return h.TripsRank != 0 && h.PairRank != 0 ? FullHouseCode(h.TripsRank) : 0;
}

int16_t StraightTest(const WorkingHand& h) {
  const auto held = [&](int r) { return h.rankCount[r] >= 1; };
  for (int top = kRankAce; top >= kRankSix; --top) {
    bool run = true;
    for (int r = top - 4; r <= top; ++r) run = run && held(r);
    if (run) return StraightCode(top);
  }
  const bool wheel = held(kRankAce) && held(1) && held(2) && held(3) && held(kRankFive);
  return wheel ? kStraightFiveHighCode : 0;
}

int16_t ThreeOfAKindTest(const WorkingHand& h) {
  return h.TripsRank != 0 ? ThreeOfAKindCode(h.TripsRank) : 0;
}

int16_t TwoPairTest(const WorkingHand& h) {
  return h.PairRank != 0 && h.SecondPairRank != 0 ? TwoPairCode(h.PairRank, h.SecondPairRank) : 0;
}

int16_t OnePairTest(const WorkingHand& h) { return h.PairRank != 0 ? OnePairCode(h.PairRank) : 0; }

int16_t FourToAFlushTest(const WorkingHand& h) {
  for (int16_t count : h.suitCount)
    if (count == 4) return kFourToAFlushCode;
  return 0;
}

// Packed: the highest four ranks lie within five consecutive ranks, and so do
// the second- to fifth-highest. Packed hands are graded by two high cards.
int16_t PackedOrSpreadTest(const WorkingHand& h) {
  const bool packed = h.B(1) - h.B(4) <= 4 && h.B(2) - h.B(5) <= 4;
  if (!packed) return kSpreadCode;
  for (const auto& grade : kHighCardsGrades)
    if (h.rankCount[grade.first] >= 1 && h.rankCount[grade.second] >= 1) return grade.code;
  return kNothingCode;
}

using Test = int16_t (*)(const WorkingHand&);
constexpr Test kChainOfTests[] = {FlushTest,    FourOfAKindTest,  FullHouseTest,
                                  StraightTest, ThreeOfAKindTest, TwoPairTest,
                                  OnePairTest,  FourToAFlushTest, PackedOrSpreadTest};

int16_t Classify(const WorkingHand& h) {
  for (Test test : kChainOfTests)
    if (int16_t code = test(h); code != 0) return code;
  return kNothingCode;
}

}  // namespace

SeatEvaluation EvaluateSeatByRule(const std::array<int16_t, 8>& seatCards, int cardsKnown) {
  WorkingHand h = FillWorkingList(seatCards, cardsKnown);
  FindGroups(h);
  OrderWorkingList(h);
  SeatEvaluation e;
  e.code = Classify(h);
  e.name = HandNameOf(e.code);
  // On the river the draws are worth nothing.
  if (h.cardsKnown == 7 && e.code >= kFourToAFlushCode && e.code < kNothingCode)
    e.code = kNothingCode;
  for (int i = 1; i <= 7; ++i) e.bestRanks[i] = h.B(i);
  return e;
}

SeatEvaluation EvaluateSeat(const std::array<int16_t, 8>& seatCards, int cardsKnown) {
  return EvaluateSeatByRule(seatCards, cardsKnown);
}

CombinationRanks CombinationRanksOf(int16_t code) {
  for (int16_t high = 1; high <= kRankAce; ++high) {
    if (code == ThreeOfAKindCode(high) || code == OnePairCode(high)) return {high, 0};
    for (int16_t low = 1; low < high; ++low)
      if (code == TwoPairCode(high, low)) return {high, low};
  }
  return {};
}

void Game::EvaluateHands() {
  for (int s = 1; s <= 8; ++s) {
    HandRank[s] = kNotInHandCode;
    if (!InHand[s]) continue;
    const SeatEvaluation e = EvaluateSeat(SeatCards[s], CardsKnown);
    HandRank[s] = e.code;
    if (e.code <= kLastNamedCode) HandName[s] = e.name;
    if (CardsKnown == 7) SeatBestRanks[s] = e.bestRanks;
  }
}

}  // namespace holdem
