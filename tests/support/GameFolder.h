#pragma once
// A game with its own program folder: a fresh temporary folder holding a copy
// of the new-game template, removed after the test. Saved games are written
// into it, and the dialogs of a new game are answered from the script.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeHost.h"
#include "GameSnapshot.h"
#include "TempFolder.h"
#include "table/Game.h"
#include "tournament/NewGameForms.h"
#include "tournament/RosterFile.h"

namespace holdem::testing {

namespace fs = std::filesystem;

class GameFolder : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  SeededRandom shuffles{20240611};
  Game game{host, rnd};
  const TempFolder folder{"holdem"};
  const fs::path dir = folder.Path();

  void SetUp() override {
    fs::copy_file(fs::path(HOLDEM_SOURCE_DIR) / "data" / "gamedata.dat", dir / "gamedata.dat");
    game.AppPath = folder.AppPath();
    rnd.fallback = &shuffles;  // draws a test does not script
  }

  // The new-game dialog answers with these entries, the name dialog with
  // this name.
  void AnswerNewGame(std::string type, std::string players, std::string speed,
                     std::string name = "Ann") {
    host.onNewGame = [=](PublicVariables g) {
      NewGameForm form;
      form.Form_Load(g);
      form.cbGameType = type;
      form.cbPlayers = players;
      form.cbSpeed = speed;
      form.lblOK_Click(g);
    };
    host.onPlayerName = [=](PublicVariables g) { PlayerNameOK(g, name); };
  }

  // Starts a new game through the dialogs, as File > New does.
  void StartNewGame(std::string type = "Single Table", std::string players = "80") {
    AnswerNewGame(type, players, "Fast");
    game.NewGame();
  }

  // Writes a saved game into the folder and returns its path.
  std::string WriteSave(const std::string& name, std::string_view bytes) const {
    const fs::path path = dir / name;
    Spit(path, bytes);
    return path.string();
  }

  // Everything a failed load or save must leave as it was.
  GameState Snapshot() const { return GameSnapshot(game); }

  // The game is as the snapshot shows it; a failure names what changed.
  ::testing::AssertionResult Unchanged(const GameState& before) const {
    const std::string changed = ChangedParts(before, Snapshot());
    if (changed.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "changed: " << changed;
  }
};

}  // namespace holdem::testing
