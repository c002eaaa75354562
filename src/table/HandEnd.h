#pragma once
// The end of a hand at table 1: after the showdown has paid the pots, the
// result is carried into the tournament and the game ends or goes on.

#include <cstdint>
#include <string>

namespace holdem {

class Game;

// The second half of the hand-end tick: stacks to the roster, the other
// tables, the blinds, the finishing places, then game over, game won or the
// re-seated tables with the Deal button.
void FinishHand(Game& game);

// "st", "nd", "rd" or "th" for a finishing place: 1st, 11th, 22nd, 113th.
std::string OrdinalSuffix(int place);

// The game-over window's line: "You Finished 3rd".
std::string FinishedCaption(int place);

// The blinds label: "Blinds: $200 - $400".
std::string BlindsCaption(int32_t smallBlind);

// A stack in whole dollars (halves to even), held within 32 bits.
int32_t WholeChips(double bank);

}  // namespace holdem
