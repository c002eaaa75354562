#include "table/Game.h"
#include "tournament/RosterFile.h"

namespace holdem {

// The standings and floor windows read the roster back from this file; a
// failed write leaves any earlier file whole and returns false, so the
// caller can refuse to show a stale one.
bool Game::WriteStandingsFile() {
  RosterHeader header;
  header.Players = Players;
  header.Hand = Hand;
  header.DealerSeat = DealerSeat;
  header.SmallBlind = SmallBlind;
  return WriteRosterFile(StandingsPath, header, roster);
}

}  // namespace holdem
