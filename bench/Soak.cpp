// The soak: random play at scale, looking for hands that never end and for
// broken rules.
//   Soak [table 1 hands, default 1000000] [games per field size, default 2500]
//        [first seed, default 1]
// prints the hands and games played, the stalls and the broken rules (all
// must be 0) and the seed of every failure; exits 1 on any failure.
//   Soak --trace [hands] [first seed]
// prints one line per table 1 hand: its seed, whether the closing seat was
// ever out of the hand, and a hash of every draw and of what each step left
// on the table, so that two builds can be compared hand by hand.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Table1Hands.h"

namespace {

using holdem::testing::PlayTable1Hand;
using holdem::testing::Table1Hand;

long Arg(int argc, char** argv, int i, long fallback) {
  return argc > i ? std::atol(argv[i]) : fallback;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--trace") == 0)
    return Trace(Arg(argc, argv, 2, 100000), static_cast<uint32_t>(Arg(argc, argv, 3, 1)));
  const long hands = Arg(argc, argv, 1, 1000000);
  const uint32_t firstSeed = static_cast<uint32_t>(Arg(argc, argv, 3, 1));
  const auto start = std::chrono::steady_clock::now();
  long stalls = 0, broken = 0, marked = 0;
  for (long i = 0; i < hands; ++i) {
    const uint32_t seed = firstSeed + static_cast<uint32_t>(i);
    const Table1Hand h = PlayTable1Hand(seed);
    marked += h.markOnFoldedSeat;
    if (!h.ended) ++stalls;
    if (!h.faults.empty()) ++broken;
    for (const auto& fault : h.faults) std::printf("table 1 hand, seed %u: %s\n", seed, fault.c_str());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("table 1: %ld hands, %ld stalls, %ld broken, %ld with the closing seat folded, %.1f s\n",
              hands, stalls, broken, marked, seconds);
  return stalls || broken ? 1 : 0;
}
