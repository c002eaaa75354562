#include "table/Random.h"

#include <chrono>

namespace holdem {

namespace {
template <class Engine>
float Draw(Engine& engine) {
  static_assert(Engine::max() == 0xFFFFFFFFu && Engine::min() == 0);
  // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.
  return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f);
}
}  // namespace

ClockRandom::ClockRandom() { Reseed(); }

float ClockRandom::Next() { return Draw(engine_); }

void ClockRandom::Reseed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // The last draw picks the stream, so seeding twice within one clock tick
  // still gives two different sequences.
  engine_.seed(static_cast<uint64_t>(now), uint64_t{engine_()});
}

float SeededRandom::Next() { return Draw(engine_); }

}  // namespace holdem
