#include "tournament/RosterFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace holdem {

namespace {

// Reads a roster file field by field. The first fault sticks: every later
// read does nothing, so a record is read as a plain sequence of fields.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : s_(bytes) {}

  RosterReadError Error() const { return error_; }

  // A decimal integer that must fit T; lastOfLine: a line end follows it,
  // otherwise a comma.
  template <typename T>
  void Number(T& out, bool lastOfLine) {
    if (!Start()) return;
    const bool negative = Peek('-');
    if (negative) ++pos_;
    // Beyond any field's width, so huge numbers stay huge without overflowing.
    constexpr int64_t kCap = int64_t{1} << 40;
    int64_t value = 0;
    const size_t firstDigit = pos_;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      value = std::min(value * 10 + (s_[pos_] - '0'), kCap);
      ++pos_;
    }
    if (pos_ == firstDigit)
      return Fail(AtEnd() ? RosterReadError::TooFewRecords : RosterReadError::BadLayout);
    if (!EndField(lastOfLine)) return;
    if (negative) value = -value;
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
      return Fail(RosterReadError::OutOfRange);
    }
    out = static_cast<T>(value);
  }

  // A name between double quotes, followed by a comma; returned as UTF-8.
  void Name(std::string& out) {
    if (!Start()) return;
    if (!Peek('"')) return Fail(RosterReadError::BadLayout);
    const size_t first = ++pos_;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      // A line end or NUL before the closing quote: the quote is missing.
      if (s_[pos_] == '\r' || s_[pos_] == '\n' || s_[pos_] == '\0') {
        return Fail(RosterReadError::BadLayout);
      }
      ++pos_;
    }
    if (AtEnd()) return Fail(RosterReadError::TooFewRecords);
    const std::string_view name = s_.substr(first, pos_ - first);
    ++pos_;
    if (EndField(false)) out = Cp1252ToUtf8(name);
  }

 private:
  bool AtEnd() const { return pos_ >= s_.size(); }
  bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  void Fail(RosterReadError e) { error_ = e; }

  void SkipBlanks() {
    while (Peek(' ') || Peek('\t')) ++pos_;
  }

  // Blanks before a field are skipped; false once a fault has been met.
  bool Start() {
    if (error_ != RosterReadError::None) return false;
    SkipBlanks();
    if (AtEnd()) Fail(RosterReadError::TooFewRecords);
    return error_ == RosterReadError::None;
  }

  // Blanks after a field, then its comma or line end (CR LF, LF or CR).
  bool EndField(bool lastOfLine) {
    SkipBlanks();
    if (AtEnd()) {
      // The file's end may stand for the last line end, never for a comma.
      if (!lastOfLine) Fail(RosterReadError::TooFewRecords);
    } else if (!lastOfLine) {
      if (Peek(','))
        ++pos_;
      else
        Fail(RosterReadError::BadLayout);
    } else if (Peek('\r')) {
      ++pos_;
      if (Peek('\n')) ++pos_;
    } else if (Peek('\n')) {
      ++pos_;
    } else {
      Fail(RosterReadError::BadLayout);
    }
    return error_ == RosterReadError::None;
  }

  std::string_view s_;
  size_t pos_ = 0;
  RosterReadError error_ = RosterReadError::None;
};

RosterReadError ReadHeader(FieldReader& in, RosterHeader& header) {
  in.Number(header.Players, false);
  in.Number(header.Hand, false);
  in.Number(header.DealerSeat, false);
  in.Number(header.SmallBlind, true);
  return in.Error();
}

constexpr int32_t kChipUnit = 100;  // blinds, bets and shares are whole hundreds

// The field fills whole tables: balancing seats players in any empty seat of
// a table, and a seat beyond Players is in no save.
bool HeaderIsPlayable(const RosterHeader& header) {
  if (header.Players < 1 || header.Players > kMaxSlots) return false;
  if (header.Players % kSeatsPerTable != 0) return false;
  // The count stops at its 16-bit limit, and a save there must open again.
  if (header.Hand < 0) return false;
  if (header.Hand == 0) return true;  // a fresh game draws its own button and blinds
  return header.DealerSeat >= 1 && header.DealerSeat <= 8 && header.SmallBlind >= kChipUnit &&
         header.SmallBlind % kChipUnit == 0 && header.SmallBlind <= kMaxChipsInPlay;
}

// Player 1 never leaves slot 1, and nobody else carries number 1.
bool PlayerOneIsInSlotOne(const Roster& roster, int players) {
  if (roster.PlayerID[1] != 1) return false;
  for (int i = 2; i <= players; ++i)
    if (roster.PlayerID[i] == 1) return false;
  return true;
}

// All the chips of the game may end up in one stack at table 1, and every
// pot pays whole hundreds.
bool ChipsArePlayable(const Roster& roster, int players) {
  int64_t chips = 0;
  for (int i = 1; i <= players; ++i) {
    if (roster.PlayerBank[i] < 0 || roster.PlayerBank[i] % kChipUnit != 0) return false;
    chips += roster.PlayerBank[i];
  }
  return chips <= kMaxChipsInPlay;
}

// The places given so far are the last ones, each once, and only to players
// without chips: the next player out takes the place just above them.
bool PlacesArePlayable(const Roster& roster, int players) {
  const int stillIn = static_cast<int>(
      std::count(roster.PlayerFinish.begin() + 1, roster.PlayerFinish.begin() + players + 1, 0));
  std::array<bool, kMaxSlots + 1> given{};
  for (int i = 1; i <= players; ++i) {
    const int place = roster.PlayerFinish[i];
    if (place == 0) continue;
    if (place <= stillIn || place > players || given[place] || roster.PlayerBank[i] > 0)
      return false;
    given[place] = true;
  }
  return true;
}

// The unseen hands run at tables 2 up to the number of tables with chips, so
// those must be the first tables; table 1 is always one of them.
bool TablesHaveNoGap(const Roster& roster, int players) {
  const auto hasChips = [&](int table) {
    for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
      const int slot = SlotOf(table, seat);
      if (slot <= players && roster.PlayerBank[slot] > 0) return true;
    }
    return false;
  };
  const int tables = TableOfSlot(players);
  int table = 1;
  while (table <= tables && hasChips(table)) ++table;
  const bool tableOneHasChips = table > 1;
  while (table <= tables && !hasChips(table)) ++table;
  return tableOneHasChips && table > tables;
}

// Only the end of a hand places the players who have lost their chips. With
// fewer than two players holding chips no hand follows, so everyone without
// chips must have a place already.
bool TheOutArePlaced(const Roster& roster, int players) {
  int holding = 0;
  int unplaced = 0;
  for (int i = 1; i <= players; ++i) {
    if (roster.PlayerBank[i] > 0)
      ++holding;
    else if (roster.PlayerFinish[i] == 0)
      ++unplaced;
  }
  return holding >= 2 || unplaced == 0;
}

// A new game starts before any hand, with every player in and holding chips.
bool TemplateIsFresh(const RosterHeader& header, const Roster& roster, int players) {
  if (header.Hand != 0) return false;
  for (int i = 1; i <= players; ++i)
    if (roster.PlayerFinish[i] != 0 || roster.PlayerBank[i] <= 0) return false;
  return true;
}

RosterReadError ReadRecord(FieldReader& in, Roster& roster, int slot) {
  in.Number(roster.PlayerSpare[slot], false);
  in.Name(roster.PlayerName[slot]);
  in.Number(roster.PlayerBank[slot], false);
  in.Number(roster.PlayerFinish[slot], false);
  in.Number(roster.PlayerID[slot], true);
  return in.Error();
}

// Unicode code points of the bytes 0x80..0x9F; the five bytes Windows-1252
// leaves undefined keep their own code.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Every code point of the table lies below U+10000.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr char32_t kBadUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at text[pos], advancing pos past it; a malformed
// sequence (overlong, surrogate, beyond U+10FFFF, cut short) gives kBadUtf8
// and advances by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  }
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kBadUtf8;
  }
  for (int i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return kBadUtf8;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kBadUtf8;
  }
  pos += length;
  return c;
}

char ToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  const auto it = std::find(kCp1252High.begin(), kCp1252High.end(), c);
  if (it == kCp1252High.end()) return '?';
  return static_cast<char>(0x80 + (it - kCp1252High.begin()));
}

}  // namespace

RosterReadError ParseRoster(std::string_view bytes, RosterHeader& header, Roster& roster,
                            int records) {
  if (records > kMaxSlots) return RosterReadError::OutOfRange;
  FieldReader in(bytes);
  if (const auto e = ReadHeader(in, header); e != RosterReadError::None) return e;
  if (records < 0) {
    if (header.Players < 0 || header.Players > kMaxSlots) return RosterReadError::OutOfRange;
    records = header.Players;
  }
  for (int slot = 1; slot <= records; ++slot) {
    if (const auto e = ReadRecord(in, roster, slot); e != RosterReadError::None) return e;
  }
  return RosterReadError::None;
}

RosterReadError ReadRosterFile(const std::string& path, RosterHeader& header, Roster& roster,
                               int records) {
  std::string bytes;
  if (!ReadFilePrefix(path, kMaxRosterFileBytes, bytes)) return RosterReadError::CannotOpen;
  return ParseRoster(bytes, header, roster, records);
}

bool GameIsPlayable(const RosterHeader& header, const Roster& roster, bool isTemplate) {
  if (!HeaderIsPlayable(header)) return false;
  const int players = header.Players;
  if (isTemplate && !TemplateIsFresh(header, roster, players)) return false;
  return PlayerOneIsInSlotOne(roster, players) && ChipsArePlayable(roster, players) &&
         PlacesArePlayable(roster, players) && TheOutArePlaced(roster, players) &&
         TablesHaveNoGap(roster, players);
}

RosterReadError ReadGameFile(const std::string& path, int templatePlayers, RosterHeader& header,
                             Roster& roster) {
  const bool isTemplate = templatePlayers > 0;
  const RosterReadError e = ReadRosterFile(path, header, roster, isTemplate ? templatePlayers : -1);
  if (e != RosterReadError::None) return e;
  if (isTemplate) header.Players = static_cast<int16_t>(templatePlayers);
  return GameIsPlayable(header, roster, isTemplate) ? RosterReadError::None
                                                    : RosterReadError::Unplayable;
}

std::string FormatRoster(const RosterHeader& header, const Roster& roster) {
  using std::to_string;
  std::string out = to_string(header.Players) + ',' + to_string(header.Hand) + ',' +
                    to_string(header.DealerSeat) + ',' + to_string(header.SmallBlind) + "\r\n";
  const int records = std::clamp<int>(header.Players, 0, kMaxSlots);
  for (int slot = 1; slot <= records; ++slot) {
    out += to_string(roster.PlayerSpare[slot]) + ",\"" + Utf8ToCp1252(roster.PlayerName[slot]) +
           "\"," + to_string(roster.PlayerBank[slot]) + ',' + to_string(roster.PlayerFinish[slot]) +
           ',' + to_string(roster.PlayerID[slot]) + "\r\n";
  }
  return out;
}

bool WriteRosterFile(const std::string& path, const RosterHeader& header, const Roster& roster) {
  return ReplaceFile(path, FormatRoster(header, roster));
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out += ToCp1252(NextCodePoint(text, pos));
  return out;
}

}  // namespace holdem
