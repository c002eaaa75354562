// One hand end of a 1000-player tournament: table 1's showdown, the unseen
// hands of every other table in play, the blinds, the finishing places and
// the balancing. Measured at the start (125 tables) and in the middle of the
// tournament (66 tables), with the program's own clock-seeded random source
// and with the fixed-seed one of the headless games.
//
// Beside it, the floor: the work no hand end can skip, done with the same
// functions and the program's random source: the shuffles (each with its
// three re-seeds from the clock), the evaluations, and the decisions with
// their odds look-ups, as many of each as a hand end at that stage runs.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "DeepStack.h"
#include "FakeHost.h"
#include "HeadlessGame.h"
#include "table/Betting.h"
#include "table/Evaluator.h"
#include "table/Game.h"

namespace holdem::testing {
namespace {


struct Stage {
  int16_t tablesAtMost;  // played on until no more tables than this are in play
  // What the unseen hands of one hand end at this stage do, counted over
  // many hand ends with the program's random source and rounded.
  int shuffles;
  std::array<int, 3> evaluations;  // with 5, 6 and 7 cards known
  int decisions;                   // each with its odds look-up
};
constexpr Stage kStart{125, 124, {401, 333, 284}, 2052};
constexpr Stage kMiddle{66, 63, {204, 178, 160}, 972};

// Games at the stage, each waiting for its hand-end tick: a few different
// ones, so that no one hand end's luck decides the time.
constexpr int kGamesPerStage = 8;

template <class Source>
struct Prepared {
  FakeHost host;
  Source rnd;
  std::vector<std::unique_ptr<Game>> games;

  template <class... SourceArgs>
  Prepared(const Stage& stage, SourceArgs... args) : rnd(args...) {
    for (int i = 0; i < kGamesPerStage; ++i) {
      auto game = std::make_unique<Game>(host, rnd);
      if (!StartNewGame(*game, 1000, DeepStack(1000))) {
        games.clear();
        return;
      }
      PlayToHandOver(*game);
      while (game->NumTables > stage.tablesAtMost) {
        game->TimerHandOver_Timer();
        game->cmdDeal_Click();
        PlayToHandOver(*game);
      }
      games.push_back(std::move(game));
    }
  }
  void ClearHost() {
    host.sounds.clear();
    host.pauses.clear();
    host.log.clear();
  }
};

template <class Source, class... SourceArgs>
void HandEnd(benchmark::State& state, const Stage& stage, SourceArgs... args) {
  Prepared<Source> prepared(stage, args...);
  if (prepared.games.empty()) return state.SkipWithError("the new-game template cannot be read");
  double tables = 0;
  for (const auto& game : prepared.games) tables += game->NumTables;
  state.counters["tables"] = tables / kGamesPerStage;
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>(*prepared.games[next++ % prepared.games.size()]);
    prepared.ClearHost();
    state.ResumeTiming();
    game->TimerHandOver_Timer();
    state.PauseTiming();
    benchmark::DoNotOptimize(game->PlayersLeft);
    game.reset();
    state.ResumeTiming();
  }
}

void ProgramSource(benchmark::State& state, const Stage& stage) {
  HandEnd<ClockRandom>(state, stage);
}
void SeededSource(benchmark::State& state, const Stage& stage) {
  HandEnd<SeededRandom>(state, stage, 2024u);
}

// Table by table as the hand end goes: a shuffle and deal, then that table's
// share of the evaluations and decisions on the cards just dealt.
void Floor(benchmark::State& state, const Stage& stage) {
  Prepared<ClockRandom> prepared(stage);
  if (prepared.games.empty()) return state.SkipWithError("the new-game template cannot be read");
  Game& g = *prepared.games.front();
  g.CardsKnown = 5;
  ComputerTurn turn;
  turn.preFlop = false;
  turn.quotient = BetQuotient::Double;
  turn.stack = 10000;
  int evaluation = 0, decision = 0;
  for (auto _ : state) {
    for (int t = 0; t < stage.shuffles; ++t) {
      g.ShuffleAndDeal(static_cast<int16_t>(t % 8 + 1));
      for (int k = 0; k < 3; ++k) {
        const int n = (stage.evaluations[k] * (t + 1)) / stage.shuffles -
                      (stage.evaluations[k] * t) / stage.shuffles;
        for (int i = 0; i < n; ++i, ++evaluation) {
          const auto s = evaluation % 8 + 1;
          g.HandRank[s] = EvaluateSeatCode(g.SeatCards[s], 5 + k);
        }
      }
      const int n =
          (stage.decisions * (t + 1)) / stage.shuffles - (stage.decisions * t) / stage.shuffles;
      for (int i = 0; i < n; ++i, ++decision) {
        const auto s = static_cast<int16_t>(decision % 8 + 1);
        g.SetAIBetOdds(s);
        turn.highBetValue = decision % 3 == 0 ? 0 : 200;
        turn.callPercent = g.CallPercent;
        turn.raisePercent = g.RaisePercent;
        benchmark::DoNotOptimize(DecideComputerSeat(g.rnd, turn));
      }
    }
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(ProgramSource, start, kStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SeededSource, start, kStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, start, kStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProgramSource, middle, kMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SeededSource, middle, kMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, middle, kMiddle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdem::testing

BENCHMARK_MAIN();
