#pragma once
// Setting up a game: the helpers that New and Open share with LoadGame.

#include <cstdint>

#include "table/Random.h"

namespace holdem {

// The new-game template, in the program folder.
inline constexpr const char* kTemplateFile = "gamedata.dat";

// The dealer seat of a fresh game: round(r * 7) + 1 with the product taken in
// single precision and rounded half to even, so seats 1 and 8 come up half
// as often as the others.
int16_t DrawDealerSeat(RandomSource& random);

}  // namespace holdem
