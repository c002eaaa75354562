// Procedures whose work has not been written yet. Each is removed from here
// when its real definition lands.
#include "table/Game.h"

namespace holdem {

void Game::TimerHandOver_Timer() {}

void Game::GameOver() {}

void Game::GameWon() {}

void Game::lblPot_Click() {}

void Game::PlayOtherTables() {}

void Game::PlayTableHand(const int16_t&) {}

void Game::BalanceTables() {}

void Game::SetBlinds() {}

void Game::cmdStandings_Click() {}

void Game::cmdFloor_Click() {}

}  // namespace holdem
