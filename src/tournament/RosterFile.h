#pragma once
// The roster file: a header line and one record line per slot, comma
// separated, names in double quotes, CR LF after every line, Windows-1252
// bytes. Readers treat the file as hostile: any fault is a read error.

#include <string>
#include <string_view>

#include "tournament/Roster.h"

namespace holdem {

enum class RosterReadError {
  None,
  CannotOpen,      // missing or unreadable
  BadLayout,       // a field that does not follow the layout
  OutOfRange,      // a number beyond its field's width
  TooFewRecords,   // the file ends before the records expected
};

// Reads the header, then `records` records into slots 1..records of roster
// (records < 0: as many as the header's Players). Only the slots read are
// written; on an error the header and roster hold what was read so far.
RosterReadError ParseRoster(std::string_view bytes, RosterHeader& header, Roster& roster,
                            int records = -1);
RosterReadError ReadRosterFile(const std::string& path, RosterHeader& header, Roster& roster,
                               int records = -1);

// The file text of the header and slots 1..header.Players.
std::string FormatRoster(const RosterHeader& header, const Roster& roster);

// Writes the file safely: a new file beside it, flushed, then renamed over
// the old one, so a failed write leaves the old file as it was.
bool WriteRosterFile(const std::string& path, const RosterHeader& header, const Roster& roster);

// Windows-1252 bytes <-> UTF-8 text. Bytes Windows-1252 leaves undefined map
// to the control characters of the same code, so every byte survives a round
// trip; characters with no byte become '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

// Replaces a file safely with the given bytes (see WriteRosterFile).
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace holdem
