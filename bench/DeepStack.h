#pragma once
// Player 1's stack in the benches' deep-stack games.

#include <cstdint>

namespace holdem::testing {

// Enough to outlast everybody, while all the chips of the game stay well
// within what a game may hold (kMaxChipsInPlay), so a saved game opens again.
inline int32_t DeepStack(int players) {
  return players == 1000 ? 6000000 : players == 200 ? 12000000 : players * 100000;
}

}  // namespace holdem::testing
