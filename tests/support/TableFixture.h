#pragma once
// A table 1 ready for hands: a fake host, scripted draws and a game whose
// roster seats eight players. Every tick checks that at most one hand timer
// runs, and none while player 1's buttons are up.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "HeadlessGame.h"
#include "table/Game.h"

namespace holdem::testing {

// Seats players with these chips in slots 1..8 (0 = an empty seat), player s
// named "Player s".
inline void SeatPlayers(Game& game, const std::array<int32_t, 8>& chips, int32_t smallBlind = 100) {
  for (int s = 1; s <= 8; ++s) {
    game.roster.PlayerName[s] = "Player " + std::to_string(s);
    game.roster.PlayerBank[s] = chips[s - 1];
    game.roster.PlayerID[s] = static_cast<int16_t>(s);
  }
  game.SmallBlind = smallBlind;
  game.Players = 8;
}

class TableFixture : public ::testing::Test {
 protected:
  FakeHost host;
  SeededRandom seeded{7};  // what a test may fall back on past its script
  ScriptedRandom rnd;
  Game game{host, rnd};

  void Seat(const std::array<int32_t, 8>& chips, int32_t smallBlind = 100) {
    SeatPlayers(game, chips, smallBlind);
  }

  // Starts a hand with the button moving on from `previousDealer`; the
  // shuffle draws are all 0, which deals a known deck.
  void StartHand(int16_t previousDealer) {
    game.DealerSeat = previousDealer;
    game.StopAllHandTimers();  // a test may start several hands in a row
    for (int i = 0; i < 52; ++i) rnd.Push(0.0f);
    game.StartHand();
  }

  std::optional<TimerId> Running() const {
    const int running = RunningTimer(game);
    if (running < 0) return std::nullopt;
    return static_cast<TimerId>(running);
  }

  bool ButtonsUp() const { return game.cmdPlay[1].Visible; }

  void CheckTimers() const {
    ASSERT_LE(game.EnabledTimerCount(), 1);
    if (ButtonsUp()) {
      ASSERT_EQ(game.EnabledTimerCount(), 0);
    }
  }

  // Ticks the running timer once.
  void Tick() {
    CheckTimers();
    const auto t = Running();
    ASSERT_TRUE(t.has_value()) << "no hand timer runs";
    game.Tick(*t);
    CheckTimers();
  }

  // Ticks while the given timer runs.
  void TickWhile(TimerId id) {
    for (int guard = 0; guard < 200 && Running() == id; ++guard) Tick();
  }

  void Click(int index) {
    CheckTimers();
    game.cmdPlay_Click(index);
    CheckTimers();
  }
};

}  // namespace holdem::testing
