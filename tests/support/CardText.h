#pragma once
// Cards written as text in tests: "Ks" is the king of spades. Suits in the
// deck's block order: hearts, spades, diamonds, clubs.

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace holdem::testing {

inline int16_t CardOf(const std::string& text) {
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "hsdc";
  return static_cast<int16_t>(suits.find(text[1]) * 13 + ranks.find(text[0]) + 1);
}

// "Ks 9s 8s" -> positions (1), (2), (3), ... of a seat's cards.
inline std::array<int16_t, 8> CardsOf(const std::string& text) {
  std::array<int16_t, 8> cards{};
  std::istringstream in(text);
  std::string card;
  for (int i = 1; i <= 7 && in >> card; ++i) cards[i] = CardOf(card);
  return cards;
}

}  // namespace holdem::testing
