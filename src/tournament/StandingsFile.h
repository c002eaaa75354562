#pragma once
// The standings file hands the roster from the game to the standings and
// floor windows, which read it back into copies of their own.

#include <cstdint>

#include "table/PublicVariables.h"
#include "tournament/Roster.h"

namespace holdem {

// What the two commands say when their window cannot be shown.
inline constexpr const char* kStandingsNotShown = "The standings could not be shown.";
inline constexpr const char* kFloorNotShown = "The casino floor could not be shown.";

// Tells the player that a window cannot be shown.
void ReportNotShown(const PublicVariables& game, const char* notShown);

// A window's own copy of the field, as the standings file holds it.
struct StandingsCopy {
  // Reads the file at the game's StandingsPath into a cleared copy: the
  // header, then as many records as its Players. A read error is reported
  // with notShown and gives false; the game itself is never touched.
  bool ReadStandingsFile(const PublicVariables& game, const char* notShown);

  Roster rows;
  int16_t StandCount = 0;  // the header's Players: the rows read
  int16_t StandHand = 0;   // the other three header fields, read and not used
  int16_t StandDealerSeat = 0;
  int32_t StandSmallBlind = 0;
};

}  // namespace holdem
