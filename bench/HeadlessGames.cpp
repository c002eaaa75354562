// Many whole games without a display, the headless game test at a larger
// count: HeadlessGames [games per field size, default 20] [first seed].
// Prints hands and time per field size and every broken rule; exits 1 when a
// rule broke.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "HeadlessGame.h"

int main(int argc, char** argv) {
  using holdem::testing::PlayHeadlessGame;
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const unsigned firstSeed = argc > 2 ? static_cast<unsigned>(std::atoll(argv[2])) : 1;
  bool broken = false;
  for (const int16_t players : {8, 80, 200, 1000}) {
    const auto start = std::chrono::steady_clock::now();
    long hands = 0;
    int wins = 0, unfinished = 0;
    for (int i = 0; i < games; ++i) {
      const unsigned seed = firstSeed + static_cast<unsigned>(i);
      const auto o = PlayHeadlessGame(players, seed);
      hands += o.hands;
      wins += o.over && !o.player1Out;
      unfinished += !o.over;
      for (const auto& fault : o.faults) {
        std::printf("%d players, seed %u: %s\n", players, seed, fault.c_str());
        broken = true;
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%4d players: %d games, %ld hands, %d won by player 1, %d unfinished, %.2f s (%.1f us a "
        "hand)\n",
        players, games, hands, wins, unfinished, seconds,
        hands ? seconds * 1e6 / static_cast<double>(hands) : 0.0);
  }
  return broken ? 1 : 0;
}
