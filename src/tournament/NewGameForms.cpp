#include "tournament/NewGameForms.h"

namespace holdem {

void NewGameForm::Form_Load(const PublicVariables& game) {
  cbGameType = kGameTypes[0];
  cbPlayers = kPlayerCounts[0];
  const int speed = game.GetGameSpeed() == 1 ? 0 : game.GetGameSpeed() == 3 ? 2 : 1;
  cbSpeed = kSpeeds[speed];
  cbGameType_Click();
}

void NewGameForm::cbGameType_Click() { cbPlayersEnabled = cbGameType == "Tournament"; }

void NewGameForm::lblOK_Click(PublicVariables game) const {
  game.SetNewGameCanceled(false);
  if (cbGameType == "Single Table") {
    game.SetPlayers(8);
  } else {
    game.SetPlayers(cbPlayers == "80" ? 80 : cbPlayers == "200" ? 200 : 1000);
  }
  game.SetGameSpeed(cbSpeed == "Fast" ? 1 : cbSpeed == "Medium" ? 2 : 3);
  game.SetHand(0);
  game.SetSavedGamePath("");
}

void NewGameForm::lblCancel_Click(PublicVariables game) const { game.SetNewGameCanceled(true); }

bool IsRefusedNameChar(char c) { return c == '"' || c == '\r' || c == '\n'; }

std::string WithoutRefusedNameChars(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (!IsRefusedNameChar(c)) kept += c;
  }
  return kept;
}

void PlayerNameOK(PublicVariables game, std::string_view typed) {
  game.SetsPlayerName(WithoutRefusedNameChars(typed));
}

std::string NameForNewGame(const std::string& typed) {
  std::string name = WithoutRefusedNameChars(typed);
  return name.empty() ? "Player 1" : name;
}

}  // namespace holdem
