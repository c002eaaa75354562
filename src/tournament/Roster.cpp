#include "tournament/Roster.h"

#include <utility>

namespace holdem {

void MovePlayer(Roster& roster, int slotA, int slotB) {
  std::swap(roster.PlayerName[slotA], roster.PlayerName[slotB]);
  std::swap(roster.PlayerBank[slotA], roster.PlayerBank[slotB]);
  std::swap(roster.PlayerFinish[slotA], roster.PlayerFinish[slotB]);
  std::swap(roster.PlayerID[slotA], roster.PlayerID[slotB]);
}

}  // namespace holdem
