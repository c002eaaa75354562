#pragma once
// The one source of random draws: uniform numbers in [0, 1) in single
// precision. The program seeds it from the clock; tests script the draws.

#include <cstdint>
#include <pcg_random.hpp>
#include <random>

namespace holdem {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Next() = 0;   // uniform in [0, 1)
  virtual void Reseed() = 0;  // seed again from the clock
};

// A PCG generator: its whole state is two 64-bit words, so seeding it again,
// which the game does three times before every shuffle, costs nanoseconds.
class ClockRandom : public RandomSource {
 public:
  ClockRandom();
  float Next() override;
  void Reseed() override;

 private:
  pcg32 engine_;
};

// A generator with a fixed seed that ignores re-seeding: whole games that
// repeat exactly, for the headless game test and the benchmarks.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : engine_(seed) {}
  float Next() override;
  void Reseed() override {}

 private:
  std::mt19937 engine_;
};

}  // namespace holdem
