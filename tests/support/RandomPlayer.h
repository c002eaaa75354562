#pragma once
// Player 1 played at random, to find the hands no sensible policy reaches:
// every enabled button is as likely as any other (Fold included when Check
// is free), and the bet-amount dialog gets legal and illegal amounts, Bet
// Max, Enter and Cancel.

#include <cstdint>
#include <random>

namespace holdem {
class Game;
class PublicVariables;
}

namespace holdem::testing {

class RandomPlayer {
 public:
  explicit RandomPlayer(uint32_t seed) : rng_(seed) {}

  // Presses one of the visible, enabled action buttons. False when none is.
  bool Act(Game& game);

  // What the bet-amount dialog sees while it is up: a few attempts at an
  // amount, each of them possibly refused, then Cancel if none was taken.
  void TypeBetAmount(PublicVariables game);

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

  std::mt19937 rng_;
};

}  // namespace holdem::testing
