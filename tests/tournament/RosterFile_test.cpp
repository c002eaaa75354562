#include "tournament/RosterFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "FakeHost.h"
#include "TempFolder.h"
#include "table/Game.h"

namespace holdem {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using testing::Slurp;
using testing::Spit;

// A fresh folder per test, removed afterwards.
class RosterFiles : public ::testing::Test {
 protected:
  // Only the named files remain in the folder: no temporary file left behind.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
    return names;
  }
  const testing::TempFolder folder{"roster_test"};
  const fs::path dir = folder.Path();
};

void SetRecord(Roster& r, int slot, int16_t spare, std::string name, int32_t bank, int16_t finish,
               int16_t id) {
  r.PlayerSpare[slot] = spare;
  r.PlayerName[slot] = std::move(name);
  r.PlayerBank[slot] = bank;
  r.PlayerFinish[slot] = finish;
  r.PlayerID[slot] = id;
}

void ExpectSameSlots(const Roster& a, const Roster& b, int n) {
  for (int s = 1; s <= n; ++s) {
    EXPECT_EQ(a.PlayerSpare[s], b.PlayerSpare[s]) << s;
    EXPECT_EQ(a.PlayerName[s], b.PlayerName[s]) << s;
    EXPECT_EQ(a.PlayerBank[s], b.PlayerBank[s]) << s;
    EXPECT_EQ(a.PlayerFinish[s], b.PlayerFinish[s]) << s;
    EXPECT_EQ(a.PlayerID[s], b.PlayerID[s]) << s;
  }
}

const char kThreeRecords[] =
    "3,12,3,200\r\n"
    "0,\"Ann\",2500,0,7\r\n"
    "-4,\"Bo, Jr.\",0,3,12\r\n"
    "32767,\"\",2147483647,-32768,1\r\n";

TEST(RosterFormat, WritesTheExactBytesAndReadsThemBack) {
  Roster roster;
  for (int s = 1; s <= 80; ++s) SetRecord(roster, s, 0, "P" + std::to_string(s), 100, 0, s + 1);
  SetRecord(roster, 1, 0, "Ann", 2500, 0, 7);
  SetRecord(roster, 2, -1, "Max", 2147483647, -32768, 32767);
  const RosterHeader header{80, 12, 3, 200};

  const std::string bytes = FormatRoster(header, roster);
  EXPECT_TRUE(bytes.starts_with(
      "80,12,3,200\r\n0,\"Ann\",2500,0,7\r\n-1,\"Max\",2147483647,-32768,32767\r\n"));
  EXPECT_TRUE(bytes.ends_with("0,\"P80\",100,0,81\r\n"));
  size_t lines = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) lines += bytes.compare(i, 2, "\r\n") == 0;
  EXPECT_EQ(lines, 81u);

  RosterHeader readHeader;
  Roster readRoster;
  ASSERT_EQ(ParseRoster(bytes, readHeader, readRoster), RosterReadError::None);
  EXPECT_EQ(FormatRoster(readHeader, readRoster), bytes);
}

TEST(RosterFormat, BeforeAnyGameTheFileIsOneLine) {
  EXPECT_EQ(FormatRoster(RosterHeader{}, Roster{}), "0,0,0,0\r\n");
}

TEST(RosterFormat, NamesKeepCommasBlanksAndAccentsAsWindows1252) {
  const std::pair<std::string, std::string> cases[] = {
      {"Bo, Jr.", "Bo, Jr."},     {"  two  blanks ", "  two  blanks "}, {"", ""},
      {"Jos\xC3\xA9", "Jos\xE9"}, {"\xE2\x82\xAC 5", "\x80 5"},         {"Zo\xC3\xAB,", "Zo\xEB,"},
  };
  for (const auto& [utf8, cp1252] : cases) {
    Roster roster;
    SetRecord(roster, 1, 0, utf8, 10000, 0, 1);
    const std::string bytes = FormatRoster({1, 0, 0, 0}, roster);
    EXPECT_EQ(bytes, "1,0,0,0\r\n0,\"" + cp1252 + "\",10000,0,1\r\n");
    RosterHeader h;
    Roster back;
    ASSERT_EQ(ParseRoster(bytes, h, back), RosterReadError::None) << utf8;
    EXPECT_EQ(back.PlayerName[1], utf8);
  }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  EXPECT_EQ(Cp1252ToUtf8("\x80\x9F\xE9"), "\xE2\x82\xAC\xC5\xB8\xC3\xA9");
}

TEST(Cp1252, CharactersWithoutAByteAndBrokenUtf8BecomeQuestionMarks) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xE4\xB8\xAD", "?"},      // a CJK character
      {"\xF0\x9F\x82\xA1", "?"},  // beyond the basic plane
      {"\xC2\x80", "?"},          // U+0080: byte 0x80 is the euro sign
      {"a\xC3", "a?"},            // cut short
      {"\xC0\xAF", "??"},         // overlong
      {"\xED\xA0\x80", "???"},    // a surrogate
      {"\xFF"
       "b",
       "?b"},
  };
  for (const auto& [utf8, cp1252] : cases) EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
}

TEST(RosterRead, ReadErrors) {
  using E = RosterReadError;
  const std::string rec = "0,\"Ann\",2500,0,7\r\n";
  const struct {
    std::string bytes;
    int records;
    E error;
  } cases[] = {
      {"", -1, E::TooFewRecords},
      {"2,0,0,0\r\n" + rec, -1, E::TooFewRecords},
      {"1,0,0,0\r\n0,\"Ann\",2500,0,", -1, E::TooFewRecords},
      {"1,0,0,0\r\n0,\"Ann\",2500", -1, E::TooFewRecords},
      {"1,0,0,0\r\n" + rec, 2, E::TooFewRecords},
      {"x,0,0,0\r\n", -1, E::BadLayout},
      {"1,0,0,0\r\n0,\"Ann\",lots,0,7\r\n", -1, E::BadLayout},
      {"1,0,0,0\r\n0,\"Ann\",25.5,0,7\r\n", -1, E::BadLayout},
      {"1,0,0,0\r\n0,\"Ann\",+25,0,7\r\n", -1, E::BadLayout},
      {"1,0,0,0\r\n0,\"Ann\",,0,7\r\n", -1, E::BadLayout},
      {"1,0,0,0\r\n0,\"Ann\",2500,0\r\n", -1, E::BadLayout},      // a field short
      {"1,0,0,0\r\n0,\"Ann\",2500,0,7,9\r\n", -1, E::BadLayout},  // a field over
      {"1,0,0,0,0\r\n" + rec, -1, E::BadLayout},
      {"1,0,0,0\r\n\r\n" + rec, -1, E::BadLayout},                // a blank line
      {"1,0,0,0\r\n0,Ann,2500,0,7\r\n", -1, E::BadLayout},        // no quotes
      {"1,0,0,0\r\n0,\"Ann,2500,0,7\r\n", -1, E::BadLayout},      // closing quote missing
      {"1,0,0,0\r\n0,\"Ann,2500,0,7", -1, E::TooFewRecords},      // ... and the file ends
      {"1,0,0,0\r\n0,\"An\"n\",2500,0,7\r\n", -1, E::BadLayout},  // a quote inside
      {"1,0,0,0\r\n0,\"A\0n\",2500,0,7\r\n"s, -1, E::BadLayout},
      {"1,0,0\0,0\r\n"s + rec, -1, E::BadLayout},
      {"32768,0,0,0\r\n", 0, E::OutOfRange},
      {"1,-32769,0,0\r\n", 0, E::OutOfRange},
      {"1,0,0,2147483648\r\n", 0, E::OutOfRange},
      {"1,0,0,-2147483649\r\n", 0, E::OutOfRange},
      {"1,0,0,99999999999999999999999999999999999999\r\n", 0, E::OutOfRange},
      {"1,0,0,0\r\n0,\"Ann\",2500,40000,7\r\n", -1, E::OutOfRange},
      {"1001,0,0,0\r\n", -1, E::OutOfRange},  // Players read from the header
      {"-1,0,0,0\r\n", -1, E::OutOfRange},
      {"8,0,0,0\r\n", 1001, E::OutOfRange},
  };
  for (const auto& c : cases) {
    RosterHeader h;
    Roster r;
    EXPECT_EQ(ParseRoster(c.bytes, h, r, c.records), c.error) << c.bytes;
  }
}

TEST(RosterRead, AcceptsLfBlanksLeadingZerosAndIgnoresWhatFollows) {
  const std::string variants[] = {
      "1,0,3,200\n0,\"Ann\",2500,0,7\n",
      "1,0,3,200\r0,\"Ann\",2500,0,7\r",
      " 1 ,\t0, 3,200 \r\n 0 , \"Ann\" ,0002500, 0 ,7\t\r\n",
      "1,0,3,200\r\n0,\"Ann\",2500,0,7\r\ngarbage \"\0\xFF without end"s,
      "1,0,3,200\r\n0,\"Ann\",2500,-0,7\r\n",
      "1,0,3,200\r\n0,\"Ann\",2500,0,7",  // an editor dropped the last line end
      "1,0,3,200\r\n0,\"Ann\",2500,0,7 \t",
  };
  for (const auto& bytes : variants) {
    RosterHeader h;
    Roster r;
    ASSERT_EQ(ParseRoster(bytes, h, r), RosterReadError::None) << bytes;
    EXPECT_EQ(h.Players, 1);
    EXPECT_EQ(h.DealerSeat, 3);
    EXPECT_EQ(h.SmallBlind, 200);
    EXPECT_EQ(r.PlayerName[1], "Ann");
    EXPECT_EQ(r.PlayerBank[1], 2500);
    EXPECT_EQ(r.PlayerFinish[1], 0);
    EXPECT_EQ(r.PlayerID[1], 7);
  }
}

TEST(RosterRead, ATemplateReadTakesOnlyTheRecordsAskedForAndIgnoresPlayers) {
  RosterHeader h;
  Roster r;
  r.PlayerName[3] = "untouched";
  ASSERT_EQ(ParseRoster(kThreeRecords, h, r, 2), RosterReadError::None);
  EXPECT_EQ(r.PlayerName[2], "Bo, Jr.");
  EXPECT_EQ(r.PlayerName[3], "untouched");
  // The template's Players must be a number but its value does not count.
  EXPECT_EQ(ParseRoster("5000,0,0,0\r\n0,\"A\",1,0,1\r\n", h, r, 1), RosterReadError::None);
}

TEST(RosterRead, ATruncatedFileFailsOrReadsTheSameRoster) {
  RosterHeader wholeHeader;
  Roster whole;
  const std::string_view bytes = kThreeRecords;
  ASSERT_EQ(ParseRoster(bytes, wholeHeader, whole), RosterReadError::None);
  for (size_t n = 0; n < bytes.size(); ++n) {
    RosterHeader h;
    Roster r;
    const RosterReadError e = ParseRoster(bytes.substr(0, n), h, r);
    if (e == RosterReadError::None) {
      // Only the last line end can go: a lone CR, or the file's end, ends it.
      EXPECT_GE(n, bytes.size() - 2);
      EXPECT_EQ(FormatRoster(h, r), bytes);
    }
  }
}

TEST(RosterRead, SurvivesRandomAndMangledBytes) {
  std::mt19937 gen(20240611);
  const std::string valid = kThreeRecords;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    if (round % 2 == 0) {
      bytes.resize(gen() % 400);
      for (char& c : bytes) c = static_cast<char>(gen());
    } else {
      bytes = valid;
      for (int k = 0; k < 1 + round % 4; ++k)
        bytes[gen() % bytes.size()] = static_cast<char>(gen());
    }
    RosterHeader h;
    Roster r;
    const RosterReadError e = ParseRoster(bytes, h, r);
    if (e == RosterReadError::None) {
      EXPECT_LE(h.Players, kMaxSlots);
    }
  }
}

TEST_F(RosterFiles, MissingFileOrFolderCannotBeOpened) {
  RosterHeader h;
  Roster r;
  EXPECT_EQ(ReadRosterFile((dir / "none.sgf").string(), h, r), RosterReadError::CannotOpen);
  EXPECT_EQ(ReadRosterFile(dir.string(), h, r), RosterReadError::CannotOpen);
  // A named pipe with no writer would block an ordinary open for ever.
  const auto pipe = dir / "pipe.sgf";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadRosterFile(pipe.string(), h, r), RosterReadError::CannotOpen);
}

TEST_F(RosterFiles, AThousandLongNamesReadAndHugeTailsAreNotRead) {
  Roster roster;
  for (int s = 1; s <= 1000; ++s) {
    SetRecord(roster, s, 0, std::string(1000, 'a' + s % 26), 10000, 0, s);
  }
  const std::string bytes = FormatRoster({1000, 5, 2, 400}, roster);
  const fs::path path = dir / "big.sgf";
  // Ten megabytes of rubbish after the records: more than a reader takes.
  Spit(path, bytes + std::string(10u << 20, '\xFF'));
  RosterHeader h;
  Roster r;
  ASSERT_EQ(ReadRosterFile(path.string(), h, r), RosterReadError::None);
  ExpectSameSlots(r, roster, 1000);

  Spit(path, "1,0,0,0\r\n0,\"" + std::string(kMaxRosterFileBytes, 'n') + "\",1,0,1\r\n");
  EXPECT_EQ(ReadRosterFile(path.string(), h, r), RosterReadError::TooFewRecords);
}

TEST(Roster, MovingAPlayerLeavesPlayerSpareInItsSlot) {
  Roster r;
  SetRecord(r, 9, 11, "Ann", 2500, 0, 7);
  SetRecord(r, 17, 22, "Bob", 0, 40, 3);
  MovePlayer(r, 9, 17);
  Roster expected;
  SetRecord(expected, 9, 11, "Bob", 0, 40, 3);
  SetRecord(expected, 17, 22, "Ann", 2500, 0, 7);
  ExpectSameSlots(r, expected, 20);
}

TEST_F(RosterFiles, ReplaceFileWritesAndReplacesLeavingNoTemporaryFile) {
  const fs::path path = dir / "game.sgf";
  ASSERT_TRUE(ReplaceFile(path.string(), "first"));
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(path.string(), "second\r\n"));
  EXPECT_EQ(Slurp(path), "second\r\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), std::set<std::string>{"game.sgf"});
}

TEST_F(RosterFiles, ReplaceFileRefusesAFolderAndKeepsIt) {
  const fs::path target = dir / "stnd.dat";
  fs::create_directory(target);
  Spit(target / "inside", "kept");
  EXPECT_FALSE(ReplaceFile(target.string(), "0,0,0,0\r\n"));
  EXPECT_EQ(Slurp(target / "inside"), "kept");
  EXPECT_EQ(Entries(), std::set<std::string>{"stnd.dat"});
  EXPECT_FALSE(ReplaceFile((dir / "no" / "such" / "folder.sgf").string(), "x"));
  EXPECT_FALSE(ReplaceFile("", "x"));
}

TEST_F(RosterFiles, ReplaceFileInAReadOnlyFolderKeepsTheOldFile) {
  const fs::path path = dir / "game.sgf";
  Spit(path, "old");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(dir.c_str(), W_OK) == 0) GTEST_SKIP() << "permission bits do not bind this user";
  EXPECT_FALSE(ReplaceFile(path.string(), "new"));
  EXPECT_EQ(Slurp(path), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"game.sgf"});
}

TEST_F(RosterFiles, WriteStandingsFileWritesHeaderAndSlots) {
  testing::FakeHost host;
  testing::ScriptedRandom random;
  Game game(host, random);
  game.StandingsPath = (dir / "stnd.dat").string();
  ASSERT_TRUE(game.WriteStandingsFile());
  EXPECT_EQ(Slurp(game.StandingsPath), "0,0,0,0\r\n");

  game.Players = 8;
  game.Hand = 4;
  game.DealerSeat = 6;
  game.SmallBlind = 300;
  for (int s = 1; s <= 9; ++s) SetRecord(game.roster, s, 0, "P" + std::to_string(s), 900, 0, s);
  ASSERT_TRUE(game.WriteStandingsFile());
  RosterHeader h;
  Roster r;
  ASSERT_EQ(ReadRosterFile(game.StandingsPath, h, r), RosterReadError::None);
  EXPECT_EQ(Slurp(game.StandingsPath), FormatRoster({8, 4, 6, 300}, game.roster));
  ExpectSameSlots(r, game.roster, 8);
  EXPECT_EQ(r.PlayerName[9], "");  // slot 9 is beyond Players

  fs::remove(game.StandingsPath);
  fs::create_directory(game.StandingsPath);
  EXPECT_FALSE(game.WriteStandingsFile());
}

TEST(Template, HoldsAThousandStartingPlayers) {
  const std::string path = std::string(HOLDEM_SOURCE_DIR) + "/data/gamedata.dat";
  RosterHeader h;
  Roster r;
  ASSERT_EQ(ReadRosterFile(path, h, r, 1000), RosterReadError::None);
  EXPECT_EQ(h.Hand, 0);
  EXPECT_EQ(r.PlayerID[1], 1);
  std::set<int> ids;
  for (int s = 1; s <= 1000; ++s) {
    ids.insert(r.PlayerID[s]);
    EXPECT_TRUE(s == 1 || r.PlayerID[s] != 1) << s;
    EXPECT_EQ(r.PlayerFinish[s], 0) << s;
    EXPECT_GT(r.PlayerBank[s], 0) << s;
    EXPECT_EQ(r.PlayerBank[s], r.PlayerBank[1]) << s;
    EXPECT_FALSE(r.PlayerName[s].empty()) << s;
  }
  EXPECT_EQ(ids.size(), 1000u);
  // Written exactly as the program writes: any line-end conversion shows here.
  EXPECT_EQ(Slurp(path), FormatRoster(h, r));
}

}  // namespace
}  // namespace holdem
