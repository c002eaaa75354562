#include "tournament/NewGameForms.h"

#include "table/Game.h"

namespace holdem {

void NewGameForm::Form_Load(const Game& game) {
  cbGameType = kGameTypes[0];
  cbPlayers = kPlayerCounts[0];
  const int speed = game.GameSpeed == 1 ? 0 : game.GameSpeed == 3 ? 2 : 1;
  cbSpeed = kSpeeds[speed];
  cbGameType_Click();
}

void NewGameForm::cbGameType_Click() { cbPlayersEnabled = cbGameType == "Tournament"; }

void NewGameForm::lblOK_Click(Game& game) const {
  game.NewGameCanceled = false;
  if (cbGameType == "Single Table") {
    game.Players = 8;
  } else {
    game.Players = cbPlayers == "80" ? 80 : cbPlayers == "200" ? 200 : 1000;
  }
  game.GameSpeed = cbSpeed == "Fast" ? 1 : cbSpeed == "Medium" ? 2 : 3;
  game.Hand = 0;
  game.SavedGamePath.clear();
}

void NewGameForm::lblCancel_Click(Game& game) const { game.NewGameCanceled = true; }

bool IsRefusedNameChar(char c) { return c == '"' || c == '\r' || c == '\n'; }

std::string WithoutRefusedNameChars(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (!IsRefusedNameChar(c)) kept += c;
  }
  return kept;
}

void PlayerNameOK(Game& game, std::string_view typed) {
  game.sPlayerName = WithoutRefusedNameChars(typed);
}

std::string NameForNewGame(const std::string& typed) {
  std::string name = WithoutRefusedNameChars(typed);
  return name.empty() ? "Player 1" : name;
}

}  // namespace holdem
