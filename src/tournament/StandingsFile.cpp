#include "tournament/StandingsFile.h"

#include "table/Game.h"
#include "table/PublicVariables.h"
#include "tournament/RosterFile.h"

namespace holdem {

// The standings and floor windows read the roster back from this file; a
// failed write leaves any earlier file whole and returns false, so the
// caller can refuse to show a stale one.
bool Game::WriteStandingsFile() {
  return WriteRosterFile(StandingsPath, {Players, Hand, DealerSeat, SmallBlind}, roster);
}

void Game::cmdStandings_Click() {
  if (!WriteStandingsFile()) return ReportNotShown(PublicVariables(*this), kStandingsNotShown);
  host.ShowStandings(PublicVariables(*this));
}

void Game::cmdFloor_Click() {
  if (!WriteStandingsFile()) return ReportNotShown(PublicVariables(*this), kFloorNotShown);
  host.ShowFloor(PublicVariables(*this));
}

void ReportNotShown(const PublicVariables& game, const char* notShown) {
  game.MsgBox(notShown, MsgButtons::OK, MsgIcon::Exclamation);
}

bool StandingsCopy::ReadStandingsFile(const PublicVariables& game, const char* notShown) {
  rows = Roster{};
  RosterHeader header;
  if (ReadRosterFile(game.GetStandingsPath(), header, rows) != RosterReadError::None) {
    ReportNotShown(game, notShown);
    return false;
  }
  StandCount = header.Players;
  StandHand = header.Hand;
  StandDealerSeat = header.DealerSeat;
  StandSmallBlind = header.SmallBlind;
  return true;
}

}  // namespace holdem
