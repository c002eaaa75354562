// Nanoseconds per seven-card evaluation (code and best ranks) over a fixed
// array of random river hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "table/Evaluator.h"

namespace {

std::vector<std::array<int16_t, 8>> RandomRiverHands(size_t count) {
  std::mt19937 engine(12345);
  std::array<int16_t, 52> deck{};
  std::iota(deck.begin(), deck.end(), 1);
  std::vector<std::array<int16_t, 8>> hands(count);
  for (auto& hand : hands) {
    for (int i = 0; i < 7; ++i)
      std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(engine)]);
    std::copy_n(deck.begin(), 7, hand.begin() + 1);
  }
  return hands;
}

template <holdem::SeatEvaluation (*Evaluate)(const std::array<int16_t, 8>&, int)>
void EvaluateRiverHands(benchmark::State& state) {
  const auto hands = RandomRiverHands(1 << 16);
  holdem::EvaluateSeat(hands[0], 7);  // tables built outside the timing
  for (auto _ : state) {
    int sum = 0;
    for (const auto& hand : hands) {
      const holdem::SeatEvaluation e = Evaluate(hand, 7);
      sum += e.code + e.bestRanks[1] + e.bestRanks[5] + e.bestRanks[7];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.counters["ns/hand"] =
      benchmark::Counter(static_cast<double>(state.iterations() * hands.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(EvaluateRiverHands<holdem::EvaluateSeat>)->Name("EvaluateSeat");
BENCHMARK(EvaluateRiverHands<holdem::EvaluateSeatByRule>)->Name("EvaluateSeatByRule");

}  // namespace

BENCHMARK_MAIN();
