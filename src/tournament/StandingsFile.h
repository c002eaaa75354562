#pragma once
// The standings file hands the roster from the game to the standings and
// floor windows, which read it back into copies of their own.

#include "tournament/Roster.h"

namespace holdem {

class Game;

// What the two commands say when their window cannot be shown.
inline constexpr const char* kStandingsNotShown = "The standings could not be shown.";
inline constexpr const char* kFloorNotShown = "The casino floor could not be shown.";

// Tells the player that a window cannot be shown.
void ReportNotShown(Game& game, const char* notShown);

// Reads the file at the game's StandingsPath into a cleared roster copy: the
// header, then as many records as its Players. A read error is reported with
// notShown and gives false; the game itself is never touched.
bool ReadStandingsFile(Game& game, const char* notShown, RosterHeader& header, Roster& rows);

}  // namespace holdem
