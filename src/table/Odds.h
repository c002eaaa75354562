#pragma once
// Hole-card classes and the computer players' betting odds.

#include <cstdint>

namespace holdem {

// The class 1..8 of two hole cards, in the order they were dealt.
int16_t HoleClassOf(int16_t firstCard, int16_t secondCard);

}  // namespace holdem
