#include "table/Random.h"

#include <chrono>

namespace holdem {

namespace {
float Draw(std::mt19937& engine) {
  // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.
  return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f);
}
}  // namespace

ClockRandom::ClockRandom() { Reseed(); }

float ClockRandom::Next() { return Draw(engine_); }

void ClockRandom::Reseed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<uint32_t>(now),
                    static_cast<uint32_t>(static_cast<uint64_t>(now) >> 32),
                    static_cast<uint32_t>(engine_())};
  engine_.seed(seq);
}

float SeededRandom::Next() { return Draw(engine_); }

}  // namespace holdem
