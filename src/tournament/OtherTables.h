#pragma once
// Pieces of the unseen hands at tables 2 and up. Each works on table 1's
// seat arrays, which the other tables use as scratch, and on TableBank.

#include <cstdint>

namespace holdem {

class Game;

// The longest a betting round of an unseen table may run.
constexpr int kMaxTurnsPerRound = 1000;

// One betting round from CurrentPlayer until play comes back to the seat
// that holds HighBetIndex, a fold leaves one seat, or the turns run out.
void PlayTableBettingRound(Game& game);

// Pays the pot of table t's hand and writes the stacks back to the roster.
void PlayTableShowdown(Game& game, int16_t t);

}  // namespace holdem
