#pragma once
// Everything a failed load or save must leave as it was, as one text: the
// whole roster and header, the counters, the paths, the table's captions and
// the hand timers. Two snapshots are equal exactly when nothing changed.

#include <sstream>
#include <string>

#include "table/Game.h"
#include "tournament/RosterFile.h"

namespace holdem::testing {

inline std::string GameSnapshot(const Game& game) {
  const RosterHeader all{1000, game.Hand, game.DealerSeat, game.SmallBlind};
  std::ostringstream s;
  s << FormatRoster(all, game.roster) << game.Players << ',' << game.PlayersLeft << ','
    << game.NextFinisher << ',' << game.P1Finish << ',' << game.GameSpeed << ','
    << game.SavedGamePath << ',' << game.GameIsOver << ',' << game.FileIsDirty << ',' << game.D
    << ',' << game.lblBlind.Caption << ',' << game.lblGoodLuck.Caption << ',' << game.picTableMoney
    << ',' << game.NumTables << ',';
  for (int s2 = 1; s2 <= 8; ++s2)
    s << game.SeatName[s2] << '|' << game.Bank[s2] << '|' << game.lblName[s2].Caption << '|';
  for (const auto& t : game.Timers) s << t.Enabled;
  return s.str();
}

}  // namespace holdem::testing
