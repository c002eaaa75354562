// The roster reader: saved games, the new-game template and the standings
// file. What it accepts, the writer writes back so that it reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzCheck.h"
#include "tournament/RosterFile.h"

using namespace holdem;

namespace {

// Whatever reads must come back unchanged through the writer and the reader.
void CheckRoundTrip(const RosterHeader& header, const Roster& roster) {
  const std::string written = FormatRoster(header, roster);
  RosterHeader h2;
  auto r2 = std::make_unique<Roster>();
  FUZZ_CHECK(ParseRoster(written, h2, *r2) == RosterReadError::None,
             "a written file does not read");
  FUZZ_CHECK(FormatRoster(h2, *r2) == written, "a written file reads differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // As a saved game or standings file: as many records as the header says.
  RosterHeader header;
  auto roster = std::make_unique<Roster>();
  if (ParseRoster(bytes, header, *roster) == RosterReadError::None) {
    FUZZ_CHECK(header.Players >= 0 && header.Players <= kMaxSlots, "Players beyond the roster");
    CheckRoundTrip(header, *roster);
    GameIsPlayable(header, *roster, false);
  }
  // As the template, for each field size a new game reads.
  for (const int players : {8, 80, 200, 1000}) {
    RosterHeader h;
    auto r = std::make_unique<Roster>();
    if (ParseRoster(bytes, h, *r, players) != RosterReadError::None) continue;
    h.Players = static_cast<int16_t>(players);
    CheckRoundTrip(h, *r);
    GameIsPlayable(h, *r, true);
  }
  return 0;
}
