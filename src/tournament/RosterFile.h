#pragma once
// The roster file: a header line and one record line per slot, comma
// separated, names in double quotes, CR LF after every line, Windows-1252
// bytes. Readers treat the file as hostile: any fault is a read error.

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/SafeFile.h"
#include "tournament/Roster.h"

namespace holdem {

enum class RosterReadError {
  None,
  CannotOpen,     // missing or unreadable
  BadLayout,      // a field that does not follow the layout
  OutOfRange,     // a number beyond its field's width; a header Players outside 0..1000
  TooFewRecords,  // the file ends before the records expected
  Unplayable,     // follows the layout but holds a game that cannot be played to its end
};

// A reader takes at most this many bytes of a file: far more than 1000
// records with long names need, and whatever lies beyond the records read is
// ignored anyway, so a huge file costs no more than this.
constexpr std::size_t kMaxRosterFileBytes = 8u << 20;

// The most chips a game may hold. Table 1's stacks are single precision, whose
// 24-bit significand holds every multiple of 4 up to 2^26 exactly, and play only
// moves whole hundreds (multiples of 4): blinds, bets, all-ins of whole stacks,
// odd chips, and the equal shares left once the odd chips are paid. So while
// all the chips stay within 2^26, every stack, pot and share at table 1 is
// exact; above it the spacing is 8, and an odd number of hundreds is lost.
constexpr int64_t kMaxChipsInPlay = int64_t{1} << 26;

// Reads the header, then `records` records (0..1000) into slots 1..records of
// roster; records < 0 reads as many as the header's Players, which must then
// be 0..1000. Names come back as UTF-8. Only the slots read are written; on an
// error the header and roster hold what was read so far.
//
// Accepted beyond what the writer produces: LF or a lone CR as a line end,
// blanks (spaces, tabs) around a field outside the quotes, leading zeros, and
// the end of the file in place of the last line end (an editor may drop it).
// A name may hold any byte but a double quote, CR, LF or NUL. Whatever follows
// the last record read is ignored.
RosterReadError ParseRoster(std::string_view bytes, RosterHeader& header, Roster& roster,
                            int records = -1);
// ParseRoster of the first kMaxRosterFileBytes of the file at path.
RosterReadError ReadRosterFile(const std::string& path, RosterHeader& header, Roster& roster,
                               int records = -1);

// Whether a game read from a file can be played to its end: the header's
// counters (a field of whole tables), player 1 alone in slot 1, chips (never negative, whole
// hundreds, kMaxChipsInPlay at most), places (unique, none held by a player with chips, all above
// the players still in, and given to everyone without chips when no hand is left to give them) and
// the tables with chips (1 up to the last, no gap). The new-game template must also have Hand 0
// and every record read in the game with chips. For a template, header.Players is the field
// chosen for the new game.
bool GameIsPlayable(const RosterHeader& header, const Roster& roster, bool isTemplate);

// Reads a saved game (templatePlayers 0) or the first templatePlayers records
// of the new-game template (whose header Players then becomes templatePlayers)
// and checks the game with GameIsPlayable.
RosterReadError ReadGameFile(const std::string& path, int templatePlayers, RosterHeader& header,
                             Roster& roster);

// The file bytes of the header and slots 1..header.Players (at most 1000).
std::string FormatRoster(const RosterHeader& header, const Roster& roster);

// Writes the file safely: a new file beside it, flushed, then renamed over
// the old one, so a failed write leaves the old file as it was.
bool WriteRosterFile(const std::string& path, const RosterHeader& header, const Roster& roster);

// Windows-1252 bytes <-> UTF-8 text. Bytes Windows-1252 leaves undefined map
// to the control characters of the same code, so every byte survives a round
// trip; characters with no byte, and malformed UTF-8, become '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

}  // namespace holdem
