// One hand end of a 1000-player tournament at its start: table 1's showdown,
// 124 unseen hands, the blinds, the finishing places and the balancing.
#include <benchmark/benchmark.h>

#include <memory>

#include "FakeHost.h"
#include "HeadlessGame.h"
#include "table/Game.h"

namespace holdem::testing {
namespace {

void BM_HandEnd1000Players(benchmark::State& state) {
  FakeHost host;
  SeededRandom rnd(2024);
  Game prepared(host, rnd);
  if (!StartNewGame(prepared, 1000)) {
    state.SkipWithError("the new-game template cannot be read");
    return;
  }
  PlayToHandOver(prepared);
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>(prepared);
    host.sounds.clear();
    host.pauses.clear();
    state.ResumeTiming();
    game->TimerHandOver_Timer();
    state.PauseTiming();
    benchmark::DoNotOptimize(game->PlayersLeft);
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HandEnd1000Players)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdem::testing

BENCHMARK_MAIN();
