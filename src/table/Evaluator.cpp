#include "table/Evaluator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "table/GameState.h"
#include "table/Types.h"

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
  // On the river the draws are worth nothing.
  if (h.cardsKnown == 7 && e.code >= kFourToAFlushCode && e.code < kNothingCode)
    e.code = kNothingCode;
  for (int i = 1; i <= 7; ++i) e.packedRanks |= static_cast<uint32_t>(h.B(i)) << 4 * i;
  return e;
}

const char* SeatEvaluation::Name() const { return HandNameOf(code); }

namespace {

// ---- Lookup tables, built once from the rule ----
//
// Apart from the suits, a seat's result depends only on the multiset of its
// ranks, so the rule is run once for every multiset of up to seven ranks and
// once for every set of five to seven ranks of a flush suit. A hand's key is
// the sum of its cards' keys: each suit counted in a nibble of bits 0..15,
// and two sums of numbers given to the ranks, one for hands of up to six
// cards from bit 16 and one for seven-card hands in the top bits.

// The smallest numbers, taken rank by rank, whose sums differ for any two
// multisets (at most four of a rank): of up to six ranks, whatever their
// sizes; and of exactly seven ranks.
constexpr std::array<uint32_t, 13> kFewerRanksKeys = {
    1, 5, 23, 103, 444, 1498, 5066, 15859, 38529, 88749, 185968, 419353, 891415};
constexpr std::array<uint32_t, 13> kSevenRanksKeys = {
    0, 1, 5, 22, 98, 453, 2031, 8698, 22854, 83661, 262349, 636345, 1479181};
constexpr int kSumBits = 23;  // above either kind of sum of up to seven keys
constexpr int kFewerShift = 16;
constexpr int kSevenShift = 64 - kSumBits;

// Keys start from 3 in every suit's nibble, so that a nibble reaches 8 at
// five cards of its suit (and at four once 1 more is added).
constexpr int kSuitBiasCount = 3;
constexpr uint64_t kSuitBias = 0x1111 * kSuitBiasCount;
constexpr uint32_t SuitsOfFive(uint64_t key) { return key & 0x8888; }
constexpr uint32_t SuitsOfFour(uint64_t key) { return ((key & 0xFFFF) + 0x1111) & 0x8888; }

// A result as the tables hold it: the code in bits 0..15, the ranks above.
uint64_t Packed(const SeatEvaluation& e) {
  return uint64_t{static_cast<uint16_t>(e.code)} | uint64_t{e.packedRanks} << 32;
}
int16_t CodeOf(uint64_t entry) { return static_cast<int16_t>(entry & 0xFFFF); }
SeatEvaluation Unpacked(uint64_t entry) {
  static_assert(std::endian::native == std::endian::little && sizeof(SeatEvaluation) == 8 &&
                offsetof(SeatEvaluation, code) == 0 && offsetof(SeatEvaluation, packedRanks) == 4);
  SeatEvaluation e;
  std::memcpy(static_cast<void*>(&e), &entry, sizeof e);
  return e;
}

struct RankPattern {
  uint32_t sum;
  uint64_t entry;
};

// Which slots of a table are taken, a bit each; those past its end count as
// taken.
class SlotBits {
 public:
  explicit SlotBits(size_t slots) : slots_(slots), words_(slots / 64 + 2) {
    for (size_t i = slots; i < words_.size() * 64; ++i) Take(i);
  }
  bool Taken(size_t i) const { return i >= slots_ || (words_[i / 64] >> i % 64 & 1); }
  void Take(size_t i) { words_[i / 64] |= uint64_t{1} << i % 64; }

  // The lowest offset from `from` on that puts every column on a free slot,
  // or the table's size when there is none. Tries 64 offsets at a time.
  size_t FirstFit(const RankPattern* first, const RankPattern* last, int rowBits,
                  size_t from) const {
    for (size_t at = from; at < slots_; at += 64) {
      uint64_t clash = 0;
      for (const auto* p = first; p != last && ~clash != 0; ++p)
        clash |= From(at + (p->sum >> rowBits));
      if (~clash != 0) return at + std::countr_zero(~clash);
    }
    return slots_;
  }

 private:
  size_t slots_;
  std::vector<uint64_t> words_;

  // The 64 bits from slot i on.
  uint64_t From(size_t i) const {
    if (i / 64 + 1 >= words_.size()) return ~uint64_t{0};
    const uint64_t low = words_[i / 64] >> i % 64;
    return i % 64 == 0 ? low : low | words_[i / 64 + 1] << (64 - i % 64);
  }
};

// The entries of rank patterns, found by a sum of rank keys: the sum's low
// kRowBits bits pick a row and the rest a column of it. The rows lie over one
// another, each at an offset where its columns meet no other row's, so the
// table is small and nearly full.
template <int kShift, int kRowBits, size_t kEntries>
class PackedRankTable {
 public:
  size_t Slot(uint64_t key) const {
    const auto sum = static_cast<uint32_t>(key >> kShift & ((uint64_t{1} << kSumBits) - 1));
    return rowOffset_[sum & kRowMask] + (sum >> kRowBits);
  }
  uint64_t Find(uint64_t key) const { return entries_[Slot(key)]; }
  // The code alone, from a table a byte an entry: the unseen tables' many
  // look-ups stay in the cache.
  int16_t FindCode(uint64_t key) const { return codes_[Slot(key)]; }

  // Every pattern's sum must differ. The crowded rows are placed first,
  // while the table is still empty, each at the lowest offset where it fits,
  // searched from a little before where the last row of its size went: deep
  // in the filled part only the rows of one or two entries still fit, and
  // searching it for every row would cost more than all the rest of the build.
  void Build(const std::vector<RankPattern>& patterns) {
    std::vector<uint32_t> rowStart(kRows + 1);
    for (const auto& p : patterns) ++rowStart[(p.sum & kRowMask) + 1];
    std::vector<uint32_t> rows(kRows);
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](uint32_t a, uint32_t b) { return rowStart[a + 1] > rowStart[b + 1]; });
    std::partial_sum(rowStart.begin(), rowStart.end(), rowStart.begin());
    std::vector<RankPattern> byRow(patterns.size());
    std::vector<uint32_t> next(rowStart.begin(), rowStart.end() - 1);
    for (const auto& p : patterns) byRow[next[p.sum & kRowMask]++] = p;

    constexpr size_t kLookBack = 2048;
    SlotBits taken(kEntries);
    size_t firstFree = 0, lastSize = 0, lastOffset = 0;
    for (uint32_t row : rows) {
      const RankPattern* first = byRow.data() + rowStart[row];
      const RankPattern* last = byRow.data() + rowStart[row + 1];
      const auto size = static_cast<size_t>(last - first);
      if (size == 0) break;  // the rest are empty too
      if (size != lastSize) lastSize = size, lastOffset = 0;
      while (firstFree < kEntries && taken.Taken(firstFree)) ++firstFree;
      const uint32_t lowestColumn =
          std::min_element(first, last, [](auto& a, auto& b) { return a.sum < b.sum; })->sum >>
          kRowBits;
      size_t from = firstFree > lowestColumn ? firstFree - lowestColumn : 0;
      if (size >= 3 && lastOffset > from + kLookBack) from = lastOffset - kLookBack;
      const size_t offset = taken.FirstFit(first, last, kRowBits, from);
      rowOffset_[row] = static_cast<uint16_t>(offset);
      lastOffset = offset;
      for (const auto* p = first; p != last; ++p) {
        const size_t slot = offset + (p->sum >> kRowBits);
        // The keys and sizes are fixed, so this holds on every run once it
        // holds on one.
        if (slot >= kEntries || taken.Taken(slot)) std::abort();
        taken.Take(slot);
        entries_[slot] = p->entry;
        codes_[slot] = static_cast<uint8_t>(CodeOf(p->entry));
      }
    }
  }

 private:
  static constexpr uint32_t kRows = 1u << kRowBits;
  static constexpr uint32_t kRowMask = kRows - 1;
  static_assert(kEntries <= 0x10000, "offsets are 16 bits");
  std::array<uint16_t, kRows> rowOffset_{};
  std::array<uint64_t, kEntries> entries_{};
  std::array<uint8_t, kEntries> codes_{};  // every code is below 256
};

// Calls visit(counts, size) for every multiset of at most maxSize ranks, at
// most four of each, with its counts by rank index 1..13.
template <class Visit>
void ForEachRankMultiset(int maxSize, Visit&& visit) {
  std::array<int, kRankAce + 1> counts{};
  const auto extend = [&](const auto& self, int rank, int size) -> void {
    if (rank > kRankAce) return visit(counts, size);
    for (int c = 0; c <= 4 && size + c <= maxSize; ++c) {
      counts[rank] = c;
      self(self, rank + 1, size + c);
    }
    counts[rank] = 0;
  };
  extend(extend, 1, 0);
}

class LookupTables {
 public:
  void Build() {
    for (int16_t card = 1; card <= 52; ++card) {
      const int r = RankOf(card);
      cardKey_[card] = (uint64_t{1} << 4 * SuitOf(card)) |
                       uint64_t{kFewerRanksKeys[r - 1]} << kFewerShift |
                       uint64_t{kSevenRanksKeys[r - 1]} << kSevenShift;
      cardBit_[card] = uint64_t{1} << (16 * SuitOf(card) + r - 1);
    }
    FillByRanks();
    FillByFlushRanks();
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
    SeatEvaluation e = Unpacked(fewerRanks_.Find(key));
    e.code = WithFlushDraw(e.code, key);
    return e;
  }

  // The code alone, for any number of known cards.
  int16_t Code(const std::array<int16_t, 8>& seatCards, int cardsKnown) const {
    const int n = std::clamp(cardsKnown, 0, 7);
    const uint64_t key = KeyOf(seatCards, n);
    if (SuitsOfFive(key)) [[unlikely]]
      return byFlushCodes_[CardBits(seatCards, n) >> 16 * FlushSuit(key) & 0x1FFF];
    if (n == 7) return sevenRanks_.FindCode(key);
    return WithFlushDraw(fewerRanks_.FindCode(key), key);
  }

  // The rank tables know no suits: before the river, four cards of one suit
  // make the draw that the rule tests right after one pair.
  static int16_t WithFlushDraw(int16_t code, uint64_t key) {
    return code > kFourToAFlushCode && SuitsOfFour(key) ? kFourToAFlushCode : code;
  }

  // The known cards as bits, 16 a suit.
  uint64_t CardBits(const std::array<int16_t, 8>& seatCards, int n) const {
    uint64_t cards = 0;
    for (int i = 1; i <= n; ++i) cards |= cardBit_[seatCards[i]];
    return cards;
  }
  // The suit that holds five of the known cards.
  static int FlushSuit(uint64_t key) { return std::countr_zero(SuitsOfFive(key)) / 4; }

  // A river hand without five cards of one suit.
  SeatEvaluation EvaluateRiverRanks(uint64_t key) const { return Unpacked(sevenRanks_.Find(key)); }

  // The flush suit's cards come first, highest first, then the other cards,
  // highest first, as the rule orders them. Without branches, since how many
  // cards the flush suit holds cannot be foreseen.
  SeatEvaluation EvaluateFlush(const std::array<int16_t, 8>& seatCards, int n, uint64_t key) const {
    const uint64_t cards = CardBits(seatCards, n);
    const int suit = FlushSuit(key);
    const auto mask = static_cast<unsigned>(cards >> 16 * suit & 0x1FFF);
    SeatEvaluation e = Unpacked(byFlushRanks_[mask]);
    // At most two other cards, in the other suits' lanes. A mark at the top
    // of the last lane reads as rank 0 when no other card is left.
    constexpr uint64_t kNoMore = uint64_t{1} << 63;
    const auto rankOfLowestBit = [](uint64_t bits) -> uint64_t {
      return (std::countr_zero(bits) + 1) & 0xF;
    };
    const uint64_t others = (cards & ~(uint64_t{0x1FFF} << 16 * suit)) | kNoMore;
    const uint64_t a = rankOfLowestBit(others);
    const uint64_t b = rankOfLowestBit((others & (others - 1)) | kNoMore);
    // The higher rank first: swapped by a mask of all ones when b > a.
    const uint64_t swap = (a ^ b) & (0 - ((a - b) >> 63));
    const int position = static_cast<int>(key >> 4 * suit & 0xF) - kSuitBiasCount + 1;
    // Past position 7 the bits fall off.
    e.packedRanks |=
        static_cast<uint32_t>((a ^ swap) << 4 * position | (b ^ swap) << 4 * (position + 1));
    return e;
  }

 private:
  std::array<uint64_t, 53> cardKey_{};  // by card
  std::array<uint64_t, 53> cardBit_{};  // by card: its rank's bit in a 16-bit lane per suit
  // The entry counts are what laying the rows over one another needs.
  PackedRankTable<kFewerShift, 13, 26950> fewerRanks_;
  PackedRankTable<kSevenShift, 13, 52596> sevenRanks_;
  std::array<uint64_t, 1 << kRankAce> byFlushRanks_{};  // by the flush suit's ranks as bits
  std::array<uint8_t, 1 << kRankAce> byFlushCodes_{};

  void FillByRanks() {
    std::vector<RankPattern> fewer, seven;
    ForEachRankMultiset(7, [&](const std::array<int, kRankAce + 1>& counts, int size) {
      uint32_t fewerSum = 0, sevenSum = 0;
      for (int r = 1; r <= kRankAce; ++r) {
        fewerSum += counts[r] * kFewerRanksKeys[r - 1];
        sevenSum += counts[r] * kSevenRanksKeys[r - 1];
      }
      const uint64_t entry = Packed(EvaluateSeatByRule(MixedSuitsHand(counts), size));
      if (size == 7)
        seven.push_back({sevenSum, entry});
      else
        fewer.push_back({fewerSum, entry});
    });
    fewerRanks_.Build(fewer);
    sevenRanks_.Build(seven);
  }

  // The ranks as cards of suits dealt in turn, so that no suit holds more
  // than two of them.
  static std::array<int16_t, 8> MixedSuitsHand(const std::array<int, kRankAce + 1>& counts) {
    std::array<int16_t, 8> cards{};
    int i = 0;
    for (int r = 1; r <= kRankAce; ++r)
      for (int k = 0; k < counts[r]; ++k, ++i) cards[i + 1] = static_cast<int16_t>(i % 4 * 13 + r);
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
      byFlushRanks_[mask] = Packed(EvaluateSeatByRule(cards, n));
      byFlushCodes_[mask] = static_cast<uint8_t>(CodeOf(byFlushRanks_[mask]));
    }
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

[[gnu::noinline]] SeatEvaluation EvaluateRiverFlush(const std::array<int16_t, 8>& seatCards,
                                                    uint64_t key) {
  return gTables.EvaluateFlush(seatCards, 7, key);
}

}  // namespace

SeatEvaluation EvaluateSeat(const std::array<int16_t, 8>& seatCards, int cardsKnown) {
  if (cardsKnown == 7 && gTablesBuilt.load(std::memory_order_acquire)) [[likely]] {
    const uint64_t key = gTables.KeyOf(seatCards, 7);
    if (!SuitsOfFive(key)) [[likely]]
      return gTables.EvaluateRiverRanks(key);
    return EvaluateRiverFlush(seatCards, key);
  }
  return EvaluateAnyHand(seatCards, cardsKnown);
}

namespace {
// Asked for at every decision after the flop: one load by code.
constexpr auto kCombinationRanks = [] {
  std::array<CombinationRanks, kNotInHandCode + 1> byCode{};
  for (int16_t high = 1; high <= kRankAce; ++high) {
    byCode[ThreeOfAKindCode(high)] = {high, 0};
    byCode[OnePairCode(high)] = {high, 0};
    for (int16_t low = 1; low < high; ++low) byCode[TwoPairCode(high, low)] = {high, low};
  }
  return byCode;
}();
}  // namespace

int16_t EvaluateSeatCode(const std::array<int16_t, 8>& seatCards, int cardsKnown) {
  if (gTablesBuilt.load(std::memory_order_acquire)) [[likely]]
    return gTables.Code(seatCards, cardsKnown);
  return EvaluateAnyHand(seatCards, cardsKnown).code;
}

CombinationRanks CombinationRanksOf(int16_t code) {
  if (code < 0 || code > kNotInHandCode) return {};
  return kCombinationRanks[code];
}

void SeatState::EvaluateHands() {
  for (int s = 1; s <= 8; ++s) {
    HandRank[s] = kNotInHandCode;
    if (!InHand[s]) continue;
    const SeatEvaluation e = EvaluateSeat(SeatCards[s], CardsKnown);
    HandRank[s] = e.code;
    if (e.code <= kLastNamedCode) HandName[s] = e.Name();
    if (CardsKnown == 7) SeatBestRanks[s] = e.BestRanks();
  }
}

}  // namespace holdem
