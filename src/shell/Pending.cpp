// Procedures whose work has not been written yet. Each is removed from here
// when its real definition lands.
#include "table/Game.h"

namespace holdem {

void Game::NewGame() {}

bool Game::LoadGame() { return false; }

void Game::mnuNew_Click() {}

void Game::mnuOpen_Click() {}

void Game::mnuSave_Click() {}

void Game::mnuSaveAs_Click() {}

void Game::mnuExit_Click() {}

void Game::Form_Unload(bool&) {}

void Game::SaveGame() {}

void Game::WriteSettingsFile() {}

}  // namespace holdem
