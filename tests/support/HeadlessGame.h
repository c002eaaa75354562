#pragma once
// Whole games played without a display, for the headless game test and the
// bench program: a new game set up from the template, player 1 following a
// simple policy whenever the action buttons are up, the enabled hand timer
// ticked until the hand waits or ends, and Deal pressed between hands. What
// must always hold is checked after every tick and every hand; broken rules
// are collected as text.

#include <cstdint>
#include <string>
#include <vector>

namespace holdem {
class Game;
}

namespace holdem::testing {

// Sets up a fresh game of `players` from the new-game template, as loading
// one does (drawn dealer, blinds of $100, balanced tables), and deals its
// first hand. False when the template cannot be read.
bool StartNewGame(Game& game, int16_t players);

// Runs table 1's hand, player 1 folding when asked, until the hand-end
// timer is the one to tick.
void PlayToHandOver(Game& game);

struct HeadlessOutcome {
  int hands = 0;
  bool over = false;  // GameOver or GameWon ended it
  bool player1Out = false;
  int16_t playersLeft = 0;
  int16_t player1Finish = 0;
  std::vector<std::string> faults;  // the first few broken rules
};

// Plays one game of `players` (8, 80, 200 or 1000) with the draws of `seed`,
// at most maxHands hands at table 1.
HeadlessOutcome PlayHeadlessGame(int16_t players, uint32_t seed, int maxHands = 32000);

}  // namespace holdem::testing
