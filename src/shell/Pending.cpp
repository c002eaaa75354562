// Procedures whose work has not been written yet. Each is removed from here
// when its real definition lands.
#include "table/Game.h"

namespace holdem {

void Game::cmdStandings_Click() {}

void Game::cmdFloor_Click() {}

}  // namespace holdem
