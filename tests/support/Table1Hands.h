#pragma once
// Single seeded hands at table 1 with stacks drawn to find the corners: empty
// seats, one-chip stacks, stacks below the small blind or the large blind,
// a few blinds deep or many. Player 1 plays at random. For the suite and the
// soak program.

#include <cstdint>
#include <string>
#include <vector>

namespace holdem::testing {

struct Table1Hand {
  bool ended = false;            // Deal came back, or the game ended
  bool markOnFoldedSeat = false; // the closing seat was out of the hand at some step
  int steps = 0;                 // ticks and clicks
  uint64_t trace = 0;            // every draw and what each step left on the table
  std::vector<std::string> faults;
};

// Plays the hand of this seed to its end or to the step budget. atCeiling
// seats whole hundreds that add up to all the chips a game may hold instead:
// then no stack may ever show a fraction or odd dollars, every chip must be
// paid out, and the roster the hand leaves must make a save that opens.
Table1Hand PlayTable1Hand(uint32_t seed, bool atCeiling = false);

}  // namespace holdem::testing
