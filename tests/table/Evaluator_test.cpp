#include "table/Evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CardText.h"
#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::CardsOf;

int CountOf(const std::string& text) {
  std::istringstream in(text);
  return static_cast<int>(
      std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()));
}

std::string Describe(const std::array<int16_t, 8>& cards, int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += std::to_string(cards[i]) + " ";
  return out;
}

struct Case {
  const char* cards;  // hole cards first, then the board; the count is CardsKnown
  int16_t code;
  const char* name;
  std::vector<int16_t> best;  // leading best ranks to check; empty = not checked
};

TEST(EvaluateSeat, CodesNamesAndBestRanks) {
  const Case cases[] = {
      // Flushes: the straight flush is found inside six cards of the suit.
      {"Ks 9s 8s 7s 6s 5s 2h", 6, "Straight Flush", {12, 8, 7, 6, 5, 4, 1}},
      {"Ah Kh 5h 4h 3h 2h 9c", 10, "Straight Flush", {}},
      {"Ah 6h 5h 4h 3h 2h 9c", 9, "Straight Flush", {}},
      {"Ah Kh Qh Jh Th 9h 2c", 1, "Royal Flush", {}},
      {"Ah Qh 9h 7h 5h 3h 2h", 37, "Flush", {13, 11, 8, 6, 4, 2, 1}},
      {"9h 8h 7c 6h 5d 2h Kh", 37, "Flush", {12, 8, 7, 5, 1}},
      {"Ah 2c 3d 4s 5h Kc 9d", 47, "Straight", {}},
      {"Th Jc Qd Ks Ah 2c 3d", 38, "Straight", {}},
      {"6h 2c 3d 4s 5h Kc Ad", 46, "Straight", {}},
      {"9h 9c 8d 7s 6h 5c 9d", 43, "Straight", {}},  // beats the three nines
      // Groups and their best ranks.
      {"7h 7d 7s 7c Kh 2d 3c", 18, "Four of a Kind", {6, 6, 6, 6, 12}},
      {"7h 7d 7s 7c Kh Kd Kc", 18, "Four of a Kind", {6, 6, 6, 6, 12}},
      {"9h 9d 9s 5c 5h 5d Kc", 29, "Full House", {8, 8, 8, 4, 4}},
      {"3h 3d 3s 5c 5h 7d 7c", 35, "Full House", {2, 2, 2, 6, 6}},
      {"Ah Ad As 2c 2h Kd Qc", 24, "Full House", {13, 13, 13, 1, 1}},
      {"Qh Qd Qs 2c 5h 9d Kc", 50, "Three of a Kind", {11, 11, 11, 12, 8}},
      {"Kh Kd 9s 9c 4h 4d Ac", 76, "Two Pair", {12, 12, 8, 8, 13}},
      {"Ah Ad Kh Kd Qh Qd 2c", 61, "Two Pair", {13, 13, 12, 12, 11}},
      {"3h 3d 2h 2d 9h Qd 7c", 138, "Two Pair", {2, 2, 1, 1, 11}},
      {"Ah Ad 2h 2d 9h Qd 7c", 72, "Two Pair", {13, 13, 1, 1, 11}},
      {"Qh Qd Jh Jd 9h 3d 7c", 84, "Two Pair", {11, 11, 10, 10, 8}},
      {"Ah Ad 9s Jc Kh 5d 7c", 139, "Aces", {13, 13, 12, 10, 8}},
      {"2h 2d 9s Jc Kh 5d 7c", 151, "Dueces", {1, 1, 12, 10, 8}},
      {"Th Td 9s Jc Kh 5d 7c", 143, "Tens", {}},
      // River: every draw grade is nothing, with no name.
      {"Ah 9h 5h 3h Kc Jd 7c", 199, "", {13, 12, 10, 8, 6, 4, 2}},
      {"Ah Kd Qs Jc 9h 2d 3c", 199, "", {}},
      // Flop and turn grades.
      {"Ah 9h 5h 3h Kc", 152, "", {}},
      {"Kh Qd 9s 5c 3h", 153, "", {}},
      {"Ah Kd 9s 5c 3h", 153, "", {}},
      {"Ah Kd Qs Jc 9h", 154, "", {}},
      // Packed needs both the top four and the second to fifth within five ranks.
      {"Ah Kd Qs Jc 5h", 153, "", {}},  // the top four are, the next four are not
      {"Ah 9d 8s 7c 6h", 153, "", {}},  // the next four are, the top four are not
      {"Kh Qd Js 9c 8h", 157, "", {}},  // both just within: a king and a queen
      {"Kh Qh 9h 5c 3d", 153, "", {}},  // three of a suit is no flush draw
      {"9h 8d 7s 5c 4h", 199, "", {}},
      {"Qs 9c Ah Kd Jc", 154, "", {}},  // the ace and king are on the board
      {"Qs Jc 9d 8h 7c", 159, "", {}},
      {"Ts Qc 9d 8h 7c", 162, "", {}},
      {"Ah Kd 9s 5c 3h 2d", 153, "", {}},
      {"9h 8h 7s 6c 5h", 43, "Straight", {}},
      {"Ah 9h 5h 3h 5c", 148, "Fives", {}},  // a pair comes before four to a flush
  };
  // The lookup tables are built from the readable rule, so the rule itself
  // is held to the cases too: a wrong rule would make matching wrong tables.
  for (const auto& c : cases) {
    for (auto evaluate : {EvaluateSeat, EvaluateSeatByRule}) {
      const SeatEvaluation e = evaluate(CardsOf(c.cards), CountOf(c.cards));
      EXPECT_EQ(e.code, c.code) << c.cards;
      EXPECT_STREQ(e.Name(), c.name) << c.cards;
      for (size_t k = 0; k < c.best.size(); ++k)
        EXPECT_EQ(e.BestRank(static_cast<int>(k) + 1), c.best[k])
            << c.cards << " position " << k + 1;
    }
  }
}

TEST(EvaluateSeat, TwoKnownCardsGiveSomeCode) {
  for (int16_t a = 1; a <= 52; ++a) {
    for (int16_t b = a + 1; b <= 52; ++b) {
      const int16_t code = EvaluateSeat({0, a, b}, 2).code;
      EXPECT_TRUE(code >= 1 && code <= 199) << a << " " << b;
      EXPECT_EQ(EvaluateSeatCode({0, a, b}, 2), code) << a << " " << b;
    }
  }
}

// ---- The lookup tables against the rule they were built from ----

// Every multiset of up to seven ranks (at most four of each), as counts.
void ForEachRankMultiset(const std::function<void(const std::vector<int16_t>&)>& visit) {
  std::vector<int16_t> ranks;
  std::function<void(int16_t)> extend = [&](int16_t lowest) {
    visit(ranks);
    if (ranks.size() == 7) return;
    for (int16_t r = lowest; r <= 13; ++r) {
      if (std::count(ranks.begin(), ranks.end(), r) == 4) continue;
      ranks.push_back(r);
      extend(r);
      ranks.pop_back();
    }
  };
  extend(1);
}

void ExpectSameAsRule(const std::array<int16_t, 8>& cards, int n) {
  const SeatEvaluation fast = EvaluateSeat(cards, n);
  const SeatEvaluation rule = EvaluateSeatByRule(cards, n);
  ASSERT_EQ(fast.code, rule.code) << Describe(cards, n);
  ASSERT_EQ(EvaluateSeatCode(cards, n), rule.code) << Describe(cards, n);
  ASSERT_STREQ(fast.Name(), rule.Name()) << Describe(cards, n);
  ASSERT_EQ(fast.BestRanks(), rule.BestRanks()) << Describe(cards, n);
}

TEST(EvaluateSeat, EqualsTheRuleForEveryRankPattern) {
  int patterns = 0;
  ForEachRankMultiset([&](const std::vector<int16_t>& ranks) {
    if (HasFatalFailure()) return;
    const int n = static_cast<int>(ranks.size());
    // Suits dealt in turn: no suit holds more than two of the cards.
    std::array<int16_t, 8> mixed{};
    for (int i = 0; i < n; ++i) mixed[i + 1] = static_cast<int16_t>((i % 4) * 13 + ranks[i]);
    ExpectSameAsRule(mixed, n);
    // Four of one suit where four different ranks allow it: hearts for the
    // first card of four ranks, the rest in the other three suits in turn.
    std::vector<int16_t> distinct(ranks.begin(), ranks.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() >= 4) {
      std::array<int16_t, 8> fourHearts{};
      int pos = 1, other = 0;
      for (int i = 0; i < n; ++i) {
        const bool heart =
            (i == 0 || ranks[i] != ranks[i - 1]) &&
            std::find(distinct.begin(), distinct.begin() + 4, ranks[i]) != distinct.begin() + 4;
        const int suit = heart ? 0 : 1 + other++ % 3;
        fourHearts[pos++] = static_cast<int16_t>(suit * 13 + ranks[i]);
      }
      ExpectSameAsRule(fourHearts, n);
    }
    ++patterns;
  });
  EXPECT_GT(patterns, 0);
}

TEST(EvaluateSeat, EqualsTheRuleForEveryFlush) {
  for (int mask = 0; mask < (1 << 13); ++mask) {
    const int suited = std::popcount(static_cast<unsigned>(mask));
    if (suited < 5 || suited > 7) continue;
    std::array<int16_t, 8> cards{};
    int n = 0;
    for (int r = 13; r >= 1; --r)
      if (mask & (1 << (r - 1))) cards[++n] = static_cast<int16_t>(13 + r);  // spades
    // Then every choice of up to two other cards, in either order of rank:
    // in diamonds and clubs, or both in diamonds.
    for (int a = 0; a <= 13; ++a) {
      for (int b = 0; b <= 13; ++b) {
        for (int bSuit : {3, 2}) {
          const int others = (a > 0) + (b > 0);
          if ((a == 0 && b > 0) || suited + others > 7 || (bSuit == 2 && (b == 0 || a == b)))
            continue;
          auto hand = cards;
          int count = n;
          if (a > 0) hand[++count] = static_cast<int16_t>(26 + a);
          if (b > 0) hand[++count] = static_cast<int16_t>(bSuit * 13 + b);
          // The board order: the other cards may be the hole cards.
          std::rotate(hand.begin() + 1, hand.begin() + 1 + n, hand.begin() + count + 1);
          ExpectSameAsRule(hand, count);
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
}

// ---- Against an independent ranking: the best five of seven ----

struct PokerValue {
  int category = 0;  // 8 straight flush .. 0 high card
  std::array<int, 5> ranks{};
  auto operator<=>(const PokerValue&) const = default;
};

PokerValue FiveCardValue(const std::array<int16_t, 5>& cards) {
  std::array<int, 14> count{};
  bool flush = true;
  for (int16_t c : cards) {
    ++count[RankOf(c)];
    flush = flush && SuitOf(c) == SuitOf(cards[0]);
  }
  // Ranks ordered by how many of them, then by rank.
  PokerValue v;
  int k = 0, groups = 0, top = 0, second = 0;
  for (int n = 4; n >= 1; --n) {
    for (int r = 13; r >= 1; --r) {
      if (count[r] != n) continue;
      if (groups == 0) top = n;
      if (groups == 1) second = n;
      ++groups;
      for (int i = 0; i < n; ++i) v.ranks[k++] = r;
    }
  }
  int straightTop = 0;
  if (groups == 5) {
    if (v.ranks[0] - v.ranks[4] == 4) straightTop = v.ranks[0];
    if (v.ranks[0] == 13 && v.ranks[1] == 4) straightTop = 4;
  }
  if (straightTop) v.ranks = {straightTop, 0, 0, 0, 0};
  if (straightTop && flush)
    v.category = 8;
  else if (top == 4)
    v.category = 7;
  else if (top == 3 && second == 2)
    v.category = 6;
  else if (flush)
    v.category = 5;
  else if (straightTop)
    v.category = 4;
  else if (top == 3)
    v.category = 3;
  else if (top == 2 && second == 2)
    v.category = 2;
  else if (top == 2)
    v.category = 1;
  return v;
}

PokerValue BestOfSeven(const std::array<int16_t, 8>& cards) {
  PokerValue best;
  best.category = -1;
  for (int skipA = 1; skipA <= 7; ++skipA) {
    for (int skipB = skipA + 1; skipB <= 7; ++skipB) {
      std::array<int16_t, 5> five{};
      int k = 0;
      for (int i = 1; i <= 7; ++i)
        if (i != skipA && i != skipB) five[k++] = cards[i];
      best = std::max(best, FiveCardValue(five));
    }
  }
  return best;
}

// How the showdown orders two river hands: > 0 when a is better.
int CompareByGame(const SeatEvaluation& a, const SeatEvaluation& b) {
  if (a.code != b.code) return a.code < b.code ? 1 : -1;
  if (a.code <= 10 || (a.code >= 38 && a.code <= 47)) return 0;
  for (int k = 1; k <= 5; ++k)
    if (a.BestRank(k) != b.BestRank(k)) return a.BestRank(k) > b.BestRank(k) ? 1 : -1;
  return 0;
}

TEST(EvaluateSeat, OrdersRiverHandsAsTheBestFiveOfSeven) {
  std::mt19937 engine(20240611);
  std::array<int16_t, 52> deck{};
  std::iota(deck.begin(), deck.end(), 1);
  for (int pair = 0; pair < 200000; ++pair) {
    // Partial shuffle: the first 14 cards are drawn without repeats. Every
    // second pair shares its board, as a showdown does.
    for (int i = 0; i < 14; ++i)
      std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(engine)]);
    std::array<int16_t, 8> a{}, b{};
    std::copy_n(deck.begin(), 7, a.begin() + 1);
    std::copy_n(deck.begin() + 7, 7, b.begin() + 1);
    if (pair % 2 == 1) std::copy_n(a.begin() + 3, 5, b.begin() + 3);
    const int game = CompareByGame(EvaluateSeat(a, 7), EvaluateSeat(b, 7));
    const auto byHand = BestOfSeven(a) <=> BestOfSeven(b);
    const int brute = byHand > 0 ? 1 : (byHand < 0 ? -1 : 0);
    ASSERT_EQ(game, brute) << Describe(a, 7) << "vs " << Describe(b, 7);
  }
}

// ---- EvaluateHands on the table ----

class EvaluateHandsTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom random;
  Game game{host, random};

  void Seat(int s, const std::string& hole, const std::string& board) {
    game.SeatCards[s] = CardsOf(hole + " " + board);
    game.InHand[s] = true;
  }
};

TEST_F(EvaluateHandsTest, QuadsOnTheBoardPlayEachSeatsKicker) {
  const std::string board = "Ah Ad As Ac 5d";
  Seat(1, "Kh 2c", board);
  Seat(2, "3h 4c", board);
  Seat(4, "6s 6c", board);
  game.CardsKnown = 7;
  game.EvaluateHands();
  for (int s : {1, 2, 4}) {
    EXPECT_EQ(game.HandRank[s], 11) << s;
    EXPECT_EQ(game.HandName[s], "Four of a Kind") << s;
  }
  EXPECT_EQ(game.SeatBestRanks[1][5], 12);
  EXPECT_EQ(game.SeatBestRanks[2][5], 4);  // the board's five
  EXPECT_EQ(game.SeatBestRanks[4][5], 5);
}

TEST_F(EvaluateHandsTest, SeatsOutOfTheHandAndDrawsKeepTheirNames) {
  const std::string board = "Ah 9h 5h Jd 7c";
  Seat(1, "3h Kc", board);  // four hearts on the flop, nothing on the river
  Seat(2, "9c 2d", board);  // a pair of nines
  Seat(3, "Ks Kd", board);
  game.InHand[3] = false;
  game.HandName = {"", "Old", "Old", "Kings", "Old"};
  game.SeatBestRanks[1] = {0, 1, 1, 1, 1, 1, 1, 1};

  game.CardsKnown = 5;
  game.EvaluateHands();
  EXPECT_EQ(game.HandRank[1], 152);
  EXPECT_EQ(game.HandName[1], "Old");
  EXPECT_EQ(game.SeatBestRanks[1][1], 1) << "best ranks are written on the river only";
  EXPECT_EQ(game.HandRank[2], 144);
  EXPECT_EQ(game.HandName[2], "Nines");
  EXPECT_EQ(game.HandRank[3], 200);
  EXPECT_EQ(game.HandName[3], "Kings");
  EXPECT_EQ(game.HandRank[5], 200);

  game.InHand[2] = false;  // folds on the flop
  game.CardsKnown = 7;
  game.EvaluateHands();
  EXPECT_EQ(game.HandRank[1], 199);
  EXPECT_EQ(game.HandName[1], "Old");
  EXPECT_EQ(game.SeatBestRanks[1], (std::array<int16_t, 8>{0, 13, 12, 10, 8, 6, 4, 2}));
  EXPECT_EQ(game.HandRank[2], 200);
  EXPECT_EQ(game.HandName[2], "Nines");
}

}  // namespace
}  // namespace holdem
