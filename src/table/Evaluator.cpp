#include "table/Evaluator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <vector>

#include "table/Game.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// ---- Lookup tables, built once from the rule ----
//
// Apart from the suits, a seat's result depends only on the multiset of its
// ranks, so the rule is run once for every multiset of up to seven ranks and
// once for every set of five to seven ranks of a flush suit. A hand's key is
// the sum of its cards' keys: each suit counted in a nibble of bits 0..15,
// and each rank counted in base 5 within its half of the ranks (deuce..seven
// from bit 16, eight..ace from bit 30). The rank table is laid out so that a
// hand's entry is found by adding a number for its low half to a number for
// its high half.

constexpr int kLowRanks = 6;   // deuce .. seven
constexpr int kHighRanks = 7;  // eight .. ace
constexpr int kLowShift = 16;
constexpr int kHighShift = 30;  // 14 bits for the low half: 5^6 < 2^14
constexpr int kHighBits = 17;   // 5^7 < 2^17
constexpr uint32_t kLowMask = (1u << (kHighShift - kLowShift)) - 1;
constexpr uint32_t kHighMask = (1u << kHighBits) - 1;

constexpr uint32_t Pow5(int exponent) {
  uint32_t p = 1;
  while (exponent-- > 0) p *= 5;
  return p;
}

constexpr int CardsOfHalfKey(uint32_t key) {
  int size = 0;
  for (; key > 0; key /= 5) size += static_cast<int>(key % 5);
  return size;
}

// Every multiset of up to seven ranks of the thirteen, at most four of each.
constexpr uint32_t CountRankPatterns() {
  std::array<uint32_t, 8> highBySize{};
  for (uint32_t key = 0; key < Pow5(kHighRanks); ++key)
    if (CardsOfHalfKey(key) <= 7) ++highBySize[CardsOfHalfKey(key)];
  uint32_t total = 0;
  for (uint32_t key = 0; key < Pow5(kLowRanks); ++key)
    for (int size = 0; size <= 7 - CardsOfHalfKey(key); ++size) total += highBySize[size];
  return total;
}
constexpr uint32_t kRankPatterns = CountRankPatterns();

// Keys start from 3 in every suit's nibble, so that a nibble reaches 8 at
// five cards of its suit (and at four once 1 more is added).
constexpr uint64_t kSuitBias = 0x3333;
constexpr uint32_t SuitsOfFive(uint64_t key) { return key & 0x8888; }
constexpr uint32_t SuitsOfFour(uint64_t key) { return ((key & 0xFFFF) + 0x1111) & 0x8888; }

uint64_t KeyOfHalves(uint32_t low, uint32_t high) {
  return uint64_t{low} << kLowShift | uint64_t{high} << kHighShift;
}

// The code, then B1..B7.
using TableEntry = std::array<uint8_t, 8>;

TableEntry EntryOf(const SeatEvaluation& e) {
  TableEntry entry{static_cast<uint8_t>(e.code)};
  for (int i = 1; i <= 7; ++i) entry[i] = static_cast<uint8_t>(e.bestRanks[i]);
  return entry;
}

class LookupTables {
 public:
  void Build() {
    for (int16_t card = 1; card <= 52; ++card) {
      const int r = RankOf(card);
      const uint64_t rankKey =
          r <= kLowRanks ? KeyOfHalves(Pow5(r - 1), 0) : KeyOfHalves(0, Pow5(r - 1 - kLowRanks));
      cardKey_[card] = rankKey + (uint64_t{1} << 4 * SuitOf(card));
      cardBit_[card] = uint64_t{1} << (16 * SuitOf(card) + r - 1);
    }
    const HalfKeys low = KeysBySize(kLowRanks);
    const HalfKeys high = KeysBySize(kHighRanks);
    NumberTheHalves(low, high);
    FillByRanks(low, high);
    FillByFlushRanks();
    for (int16_t code = 0; code <= kNotInHandCode; ++code) names_[code] = HandNameOf(code);
  }

  uint64_t KeyOf(const std::array<int16_t, 8>& seatCards, int n) const {
    uint64_t key = kSuitBias;
    for (int i = 1; i <= n; ++i) key += cardKey_[seatCards[i]];
    return key;
  }

  // Any number of known cards, any suits.
  SeatEvaluation Evaluate(const std::array<int16_t, 8>& seatCards, int cardsKnown) const {
    const int n = std::clamp(cardsKnown, 0, 7);
    const uint64_t key = KeyOf(seatCards, n);
    if (SuitsOfFive(key)) return EvaluateFlush(seatCards, n, key);
    if (n == 7) return EvaluateRiverRanks(key);
    const TableEntry& entry = RankEntryOf(key);
    int16_t code = entry[0];
    // The rank table knows no suits: before the river, four cards of one
    // suit make the draw that the rule tests right after one pair.
    if (code > kFourToAFlushCode && SuitsOfFour(key)) code = kFourToAFlushCode;
    return ResultOf(code, entry);
  }

  // A river hand without five cards of one suit.
  SeatEvaluation EvaluateRiverRanks(uint64_t key) const {
    const TableEntry& entry = RankEntryOf(key);
    return ResultOf(entry[0], entry);
  }

 private:
  std::array<uint64_t, 53> cardKey_{};  // by card
  std::array<uint64_t, 53> cardBit_{};  // by card: its rank's bit in a 16-bit lane per suit
  // By the key of the ranks deuce..seven: where the entries of that low half
  // begin. By the key of the ranks eight..ace: the high half's number, in
  // order of size, so the high halves that fit beside a low half come first.
  std::array<uint32_t, kLowMask + 1> lowOffset_{};
  std::array<uint16_t, kHighMask + 1> highNumber_{};
  std::array<TableEntry, kRankPatterns> byRanks_{};
  std::array<TableEntry, 1 << kRankAce> byFlushRanks_{};  // by the flush suit's ranks as bits
  std::array<const char*, kNotInHandCode + 1> names_{};

  // The keys of one half's multisets of up to seven cards, by their size.
  using HalfKeys = std::array<std::vector<uint32_t>, 8>;
  static HalfKeys KeysBySize(int ranks) {
    HalfKeys keys;
    for (uint32_t key = 0; key < Pow5(ranks); ++key)
      if (const int size = CardsOfHalfKey(key); size <= 7) keys[size].push_back(key);
    return keys;
  }

  void NumberTheHalves(const HalfKeys& low, const HalfKeys& high) {
    std::array<uint32_t, 8> highUpTo{};  // high halves of at most that many cards
    uint16_t number = 0;
    for (int size = 0; size <= 7; ++size) {
      for (uint32_t key : high[size]) highNumber_[key] = number++;
      highUpTo[size] = number;
    }
    uint32_t offset = 0;
    for (int size = 0; size <= 7; ++size) {
      for (uint32_t key : low[size]) {
        lowOffset_[key] = offset;
        offset += highUpTo[7 - size];
      }
    }
    assert(offset == kRankPatterns);
  }

  void FillByRanks(const HalfKeys& low, const HalfKeys& high) {
    for (int lowSize = 0; lowSize <= 7; ++lowSize)
      for (uint32_t lowKey : low[lowSize])
        for (int highSize = 0; lowSize + highSize <= 7; ++highSize)
          for (uint32_t highKey : high[highSize]) {
            const uint64_t key = KeyOfHalves(lowKey, highKey);
            byRanks_[lowOffset_[lowKey] + highNumber_[highKey]] =
                EntryOf(EvaluateSeatByRule(MixedSuitsHand(key), lowSize + highSize));
          }
  }

  // The ranks of a key as cards of suits dealt in turn, so that no suit holds
  // more than two of them.
  static std::array<int16_t, 8> MixedSuitsHand(uint64_t key) {
    std::array<int16_t, 8> cards{};
    int i = 0;
    for (int r = 1; r <= kRankAce; ++r) {
      const uint64_t half = r <= kLowRanks ? key >> kLowShift & kLowMask : key >> kHighShift;
      const int digit = r <= kLowRanks ? r - 1 : r - 1 - kLowRanks;
      const int count = static_cast<int>(half / Pow5(digit) % 5);
      for (int k = 0; k < count; ++k, ++i) cards[i + 1] = static_cast<int16_t>(i % 4 * 13 + r);
    }
    return cards;
  }

  void FillByFlushRanks() {
    for (unsigned mask = 0; mask < byFlushRanks_.size(); ++mask) {
      const int n = std::popcount(mask);
      if (n < 5 || n > 7) continue;
      std::array<int16_t, 8> cards{};
      int i = 0;
      for (int r = 1; r <= kRankAce; ++r)
        if (mask & (1u << (r - 1))) cards[++i] = static_cast<int16_t>(r);  // hearts
      byFlushRanks_[mask] = EntryOf(EvaluateSeatByRule(cards, n));
    }
  }

  const TableEntry& RankEntryOf(uint64_t key) const {
    return byRanks_[lowOffset_[key >> kLowShift & kLowMask] + highNumber_[key >> kHighShift]];
  }

  SeatEvaluation ResultOf(int16_t code, const TableEntry& entry) const {
    SeatEvaluation e;
    e.code = code;
    e.name = names_[code];
    e.bestRanks = BestRanksOf(entry);
    return e;
  }

  // The entry's bytes widened to 16-bit ranks, with position 0 (the code)
  // cleared.
  static std::array<int16_t, 8> BestRanksOf(const TableEntry& entry) {
    std::array<int16_t, 8> best;
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(entry.data()));
    const __m128i ranks = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    const __m128i withoutCode = _mm_set_epi16(-1, -1, -1, -1, -1, -1, -1, 0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(best.data()), _mm_and_si128(ranks, withoutCode));
#else
    for (int i = 0; i < 8; ++i) best[i] = entry[i];
    best[0] = 0;
#endif
    return best;
  }

  // The flush suit's cards come first, highest first, then the other cards,
  // highest first, as the rule orders them.
  SeatEvaluation EvaluateFlush(const std::array<int16_t, 8>& seatCards, int n, uint64_t key) const {
    uint64_t cards = 0;
    for (int i = 1; i <= n; ++i) cards |= cardBit_[seatCards[i]];
    const int suitShift = std::countr_zero(SuitsOfFive(key)) / 4 * 16;
    const auto mask = static_cast<unsigned>(cards >> suitShift & 0x1FFF);
    uint64_t others = cards & ~(uint64_t{0x1FFF} << suitShift);
    const TableEntry& entry = byFlushRanks_[mask];
    SeatEvaluation e = ResultOf(entry[0], entry);
    // At most two other cards, in any of the other suits' lanes.
    const auto rankOfLowestBit = [](uint64_t bits) {
      return static_cast<int16_t>(std::countr_zero(bits) % 16 + 1);
    };
    const int position = std::popcount(mask) + 1;
    if (others == 0) return e;
    const int16_t first = rankOfLowestBit(others);
    others &= others - 1;
    const int16_t second = others == 0 ? 0 : rankOfLowestBit(others);
    e.bestRanks[position] = std::max(first, second);
    if (position < 7) e.bestRanks[position + 1] = std::min(first, second);
    return e;
  }
};

// Built at the first evaluation; until then the tables take no time and no
// memory beyond zeroed pages.
constinit LookupTables gTables;
std::atomic<bool> gTablesBuilt{false};

// Every hand but the most common kind, and the first hand of all.
[[gnu::noinline]] SeatEvaluation EvaluateAnyHand(const std::array<int16_t, 8>& seatCards,
                                                 int cardsKnown) {
  static const bool built = [] {
    gTables.Build();
    gTablesBuilt.store(true, std::memory_order_release);
    return true;
  }();
  (void)built;
  return gTables.Evaluate(seatCards, cardsKnown);
}

}  // namespace

SeatEvaluation EvaluateSeat(const std::array<int16_t, 8>& seatCards, int cardsKnown) {
  if (cardsKnown == 7 && gTablesBuilt.load(std::memory_order_acquire)) [[likely]] {
    const uint64_t key = gTables.KeyOf(seatCards, 7);
    if (!SuitsOfFive(key)) [[likely]]
      return gTables.EvaluateRiverRanks(key);
  }
  return EvaluateAnyHand(seatCards, cardsKnown);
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
