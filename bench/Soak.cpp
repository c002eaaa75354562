// The soak: random play at scale, looking for hands that never end and for
// broken rules.
//   Soak [table 1 hands, default 1000000] [games per field size, default 2500]
//        [first seed, default 1]
// plays seeded hands at table 1 with stacks of every awkward size, then
// seeded whole games of 8, 80, 200 and 1000 players with player 1 at random
// (on the template's stack or a deep one) or tight on a deep stack, every
// other game saved and opened again on the way. It prints the hands and
// games played, the stalls and the broken rules (all must be 0) and the seed
// of every failure, and exits 1 on any failure.
//   Soak --ceiling [table 1 hands] [games per field size] [first seed]
// does the same with all the chips a game may hold: table 1's stacks whole
// hundreds that add up to the ceiling, and every field's chips at the ceiling
// (shared out evenly, or player 1 holding what the template leaves).
//   Soak --trace [hands] [first seed]
// prints one line per table 1 hand: its seed, whether the closing seat was
// ever out of the hand, whether the hand ended, and a hash of every draw and
// of what each step left on the table, so that two builds can be compared
// hand by hand.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DeepStack.h"
#include "HeadlessGame.h"
#include "Table1Hands.h"
#include "tournament/RosterFile.h"

namespace {

using namespace holdem::testing;

long Arg(int argc, char** argv, int i, long fallback) {
  return argc > i ? std::atol(argv[i]) : fallback;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Trace(long hands, uint32_t firstSeed) {
  for (long i = 0; i < hands; ++i) {
    const uint32_t seed = firstSeed + static_cast<uint32_t>(i);
    const Table1Hand h = PlayTable1Hand(seed);
    std::printf("%u %d %d %016" PRIx64 "\n", seed, h.markOnFoldedSeat ? 1 : 0, h.ended ? 1 : 0,
                h.trace);
  }
  return 0;
}

// Every failure is counted; only the first few are told in full.
void Report(const char* what, uint32_t seed, const std::string& fault) {
  static int told = 0;
  if (++told <= 50) std::printf("%s, seed %u: %s\n", what, seed, fault.c_str());
}

struct Tally {
  long hands = 0, games = 0, stalls = 0, broken = 0;
};

bool IsStall(const std::string& fault) {
  return fault.find("did not end") != std::string::npos ||
         fault.find("stalled") != std::string::npos ||
         fault.find("stopped") != std::string::npos;
}

// The most chips a game may hold, in whole hundreds.
constexpr int64_t kCeilingChips = holdem::kMaxChipsInPlay / 100 * 100;

void Table1(long hands, uint32_t firstSeed, bool atCeiling, Tally& tally) {
  const auto start = std::chrono::steady_clock::now();
  long marked = 0;
  for (long i = 0; i < hands; ++i) {
    const uint32_t seed = firstSeed + static_cast<uint32_t>(i);
    const Table1Hand h = PlayTable1Hand(seed, atCeiling);
    ++tally.hands;
    marked += h.markOnFoldedSeat;
    if (!h.ended) ++tally.stalls;
    if (!h.faults.empty() && h.ended) ++tally.broken;
    for (const auto& fault : h.faults) Report("table 1 hand", seed, fault);
  }
  std::printf("table 1: %ld hands (%ld with a folded closing seat), %.1f s\n", hands, marked,
              Since(start));
}

void Games(long perSize, uint32_t firstSeed, bool atCeiling, Tally& tally) {
  for (const int16_t players : {8, 80, 200, 1000}) {
    const auto start = std::chrono::steady_clock::now();
    long hands = 0, reopened = 0, won = 0;
    for (long i = 0; i < perSize; ++i) {
      HeadlessSetup setup;
      setup.players = players;
      setup.seed = firstSeed + static_cast<uint32_t>(i);
      // Random on the template's stack, random on a deep one, tight on a deep one.
      const int kind = static_cast<int>(setup.seed % 3);
      setup.policy = kind == 2 ? Policy::Tight : Policy::Random;
      setup.player1Chips = kind == 0 ? 0 : DeepStack(players);
      if (atCeiling) {
        setup.fieldChips = kCeilingChips;
        setup.evenField = kind == 0;
      }
      if (setup.seed % 2 == 0) setup.reopenAfterHand = 1 + static_cast<int>(setup.seed / 2 % 40);
      const HeadlessOutcome o = PlayHeadlessGame(setup);
      ++tally.games;
      hands += o.hands;
      reopened += o.reopened;
      won += o.over && !o.player1Out;
      // A game cut short by a broken rule is not a stall.
      bool stalled = !o.over && o.faults.empty();
      const std::string game = std::to_string(players) + " players";
      for (const auto& fault : o.faults) {
        Report(game.c_str(), setup.seed, fault);
        stalled = stalled || IsStall(fault);
      }
      if (!o.over && o.faults.empty()) Report(game.c_str(), setup.seed, "the game did not end");
      if (stalled) ++tally.stalls;
      else if (!o.faults.empty()) ++tally.broken;
    }
    tally.hands += hands;
    std::printf("%4d players: %ld games, %ld hands, %ld reopened, %ld won by player 1, %.1f s\n",
                players, perSize, hands, reopened, won, Since(start));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--trace") == 0)
    return Trace(Arg(argc, argv, 2, 100000), static_cast<uint32_t>(Arg(argc, argv, 3, 1)));
  const bool atCeiling = argc > 1 && std::strcmp(argv[1], "--ceiling") == 0;
  if (atCeiling) {
    --argc;
    ++argv;
    std::printf("all the chips a game may hold: %" PRId64 "\n", kCeilingChips);
  }
  const long hands = Arg(argc, argv, 1, 1000000);
  const long perSize = Arg(argc, argv, 2, 2500);
  const auto firstSeed = static_cast<uint32_t>(Arg(argc, argv, 3, 1));
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  Table1(hands, firstSeed, atCeiling, tally);
  Games(perSize, firstSeed, atCeiling, tally);
  std::printf("hands %ld, games %ld, stalls %ld, broken %ld, %.1f s\n", tally.hands, tally.games,
              tally.stalls, tally.broken, Since(start));
  return tally.stalls || tally.broken ? 1 : 0;
}
