#pragma once
// Small shared helpers of the engine: cards, rounding and money text.

#include <cmath>
#include <cstdint>
#include <string>

namespace holdem {

// Cards are 1..52: hearts 1..13, spades 14..26, diamonds 27..39, clubs 40..52,
// each suit running deuce to ace. 0 means no card.
inline int16_t RankOf(int card) { return static_cast<int16_t>((card - 1) % 13 + 1); }  // 1 deuce .. 13 ace
inline int16_t SuitOf(int card) { return static_cast<int16_t>((card - 1) / 13); }      // 0..3

constexpr int16_t kRankTen = 9;
constexpr int16_t kRankJack = 10;
constexpr int16_t kRankQueen = 11;
constexpr int16_t kRankKing = 12;
constexpr int16_t kRankAce = 13;

// Round halves to even, as every Round of the game does.
inline double RoundEven(double x) { return std::nearbyint(x); }
inline int32_t RoundToInt32(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// "##,###,##0": whole dollars with thousands separators, rounded half to even.
std::string FormatMoney(double amount);

// The next seat after s: 1 follows 8.
inline int16_t NextSeat(int s) { return static_cast<int16_t>(s % 8 + 1); }

}  // namespace holdem
