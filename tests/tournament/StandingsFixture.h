#pragma once
// A game whose standings file lives in a fresh folder of its own, and a
// quick way to seat a field in its roster.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "FakeHost.h"
#include "TempFolder.h"
#include "table/Game.h"

namespace holdem::testing {

class StandingsFixture : public ::testing::Test {
 protected:
  void SetUp() override { game.StandingsPath = (dir / "stnd.dat").string(); }

  // n players, player number i in slot i, named "P<i>", 10,000 chips each;
  // player 1 is "Ann".
  void Field(int n) {
    game.Players = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) Seat(i, "P" + std::to_string(i), 10000, 0, i);
    game.roster.PlayerName[1] = "Ann";
  }
  void Seat(int slot, std::string name, int32_t bank, int finish, int id) {
    game.roster.PlayerName[slot] = std::move(name);
    game.roster.PlayerBank[slot] = bank;
    game.roster.PlayerFinish[slot] = static_cast<int16_t>(finish);
    game.roster.PlayerID[slot] = static_cast<int16_t>(id);
  }
  void Out(int slot, int place) {
    game.roster.PlayerBank[slot] = 0;
    game.roster.PlayerFinish[slot] = static_cast<int16_t>(place);
  }
  void WriteFile(std::string_view bytes) { Spit(game.StandingsPath, bytes); }

  const TempFolder folder{"standings_test"};
  const std::filesystem::path dir = folder.Path();
  FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};
};

}  // namespace holdem::testing
