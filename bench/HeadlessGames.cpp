// Many whole games without a display, the headless game test at a larger
// count: HeadlessGames [games per kind, default 20] [first seed, default 1].
// Each kind is a field size with player 1 loose, tight, or tight on a deep
// stack (which plays the tournament down to its last player), played once
// with the program's own clock-seeded random source and once with the seeded
// one. Prints hands and time per kind and every broken rule; exits 1 when a
// rule broke.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "DeepStack.h"
#include "HeadlessGame.h"

namespace {

using holdem::testing::DeepStack;
using holdem::testing::HeadlessSetup;
using holdem::testing::PlayHeadlessGame;
using holdem::testing::Policy;

struct Kind {
  const char* name;
  Policy policy;
  int32_t player1Chips;
};
constexpr Kind kKinds[] = {
    {"loose", Policy::Loose, 0}, {"tight", Policy::Tight, 0}, {"deep", Policy::Tight, 1}};

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const unsigned firstSeed = argc > 2 ? static_cast<unsigned>(std::atoll(argv[2])) : 1;
  bool broken = false;
  for (const bool clockSeeded : {true, false}) {
    const char* source = clockSeeded ? "program source" : "seeded source";
    for (const Kind& kind : kKinds) {
      for (const int16_t players : {8, 80, 200, 1000}) {
        const auto start = std::chrono::steady_clock::now();
        long hands = 0;
        int wins = 0, unfinished = 0;
        for (int i = 0; i < games; ++i) {
          HeadlessSetup setup;
          setup.players = players;
          setup.seed = firstSeed + static_cast<unsigned>(i);
          setup.policy = kind.policy;
          setup.player1Chips = kind.player1Chips ? DeepStack(players) : 0;
          setup.clockSeeded = clockSeeded;
          const auto o = PlayHeadlessGame(setup);
          hands += o.hands;
          wins += o.over && !o.player1Out;
          unfinished += !o.over;
          for (const auto& fault : o.faults) {
            std::printf("%s, %s, %d players, seed %u: %s\n", source, kind.name, players, setup.seed,
                        fault.c_str());
            broken = true;
          }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "%s, %s %4d players: %d games, %ld hands, %d won by player 1, %d unfinished, "
            "%.2f s (%.1f us a hand)\n",
            source, kind.name, players, games, hands, wins, unfinished, seconds,
            hands ? seconds * 1e6 / static_cast<double>(hands) : 0.0);
      }
    }
  }
  return broken ? 1 : 0;
}
