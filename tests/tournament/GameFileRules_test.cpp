// A file that follows the layout but holds a game that could not be played
// to its end is not opened; everything play itself can leave in a file is.
#include <gtest/gtest.h>

#include <functional>

#include "GameFolder.h"
#include "tournament/RosterFile.h"

namespace holdem {
namespace {

using testing::GameFolder;

struct GameFile {
  RosterHeader header;
  Roster roster;
};

// A 200-player tournament as play leaves it: slots 1..120 (tables 1..15) in
// with 2,000 chips each, slots 121..200 out with places 200 down to 121.
GameFile Tournament200() {
  GameFile f{{200, 30, 3, 400}, {}};
  for (int i = 1; i <= 200; ++i) {
    f.roster.PlayerName[i] = "P" + std::to_string(i);
    f.roster.PlayerBank[i] = i <= 120 ? 2000 : 0;
    f.roster.PlayerFinish[i] = static_cast<int16_t>(i <= 120 ? 0 : 321 - i);
    f.roster.PlayerID[i] = static_cast<int16_t>(i);
  }
  return f;
}

// Swaps the chips and places of two runs of slots; names and numbers stay.
void SwapSlots(Roster& r, int a, int b, int count) {
  for (int k = 0; k < count; ++k) {
    std::swap(r.PlayerBank[a + k], r.PlayerBank[b + k]);
    std::swap(r.PlayerFinish[a + k], r.PlayerFinish[b + k]);
  }
}

using Damage = std::function<void(GameFile&)>;

struct Case {
  const char* what;
  Damage damage;
};

TEST_F(GameFolder, ASaveThatCannotBePlayedToItsEndIsNotOpened) {
  const Case unplayable[] = {
      {"tables 16 to 24 empty, table 25 in play",
       [](GameFile& f) { SwapSlots(f.roster, 113, 193, 8); }},
      {"table 1 empty", [](GameFile& f) { SwapSlots(f.roster, 1, 121, 8); }},
      {"nobody holds chips",
       [](GameFile& f) {
         for (int i = 1; i <= 120; ++i) {
           f.roster.PlayerBank[i] = 0;
           f.roster.PlayerFinish[i] = static_cast<int16_t>(i);
         }
       }},
      {"player 1 outside slot 1",
       [](GameFile& f) { std::swap(f.roster.PlayerID[1], f.roster.PlayerID[2]); }},
      {"player number 1 twice", [](GameFile& f) { f.roster.PlayerID[9] = 1; }},
      {"a placed player with chips", [](GameFile& f) { f.roster.PlayerBank[121] = 2000; }},
      {"two players share a place",
       [](GameFile& f) { f.roster.PlayerFinish[122] = f.roster.PlayerFinish[121]; }},
      {"a place the next player out will take",
       [](GameFile& f) { f.roster.PlayerFinish[200] = 120; }},
      {"a stack beyond the chips a game may hold",
       [](GameFile& f) { f.roster.PlayerBank[2] = 67108900; }},
      // Every stack fits, but together they are $100 too many.
      {"all chips $100 beyond what a game may hold",
       [](GameFile& f) { f.roster.PlayerBank[100] = 66870900; }},
      // Nobody is left to play the hand that would place them.
      {"one holds every chip, nobody is placed",
       [](GameFile& f) {
         for (int i = 2; i <= 200; ++i) {
           f.roster.PlayerBank[i] = 0;
           f.roster.PlayerFinish[i] = 0;
         }
         f.roster.PlayerBank[1] = 240000;
       }},
      {"player 1 out without a place, another holds every chip",
       [](GameFile& f) {
         for (int i = 1; i <= 120; ++i) {
           f.roster.PlayerBank[i] = 0;
           f.roster.PlayerFinish[i] = static_cast<int16_t>(i);
         }
         f.roster.PlayerBank[2] = 240000;
         f.roster.PlayerFinish[1] = f.roster.PlayerFinish[2] = 0;
       }},
      {"a stack of odd dollars", [](GameFile& f) { f.roster.PlayerBank[3] = 2001; }},
      {"a stack of fifties", [](GameFile& f) { f.roster.PlayerBank[60] = 2050; }},
      {"blinds of odd dollars", [](GameFile& f) { f.header.SmallBlind = 150; }},
      {"a field that is not whole tables", [](GameFile& f) { f.header.Players = 100; }},
  };
  StartNewGame("Tournament", "80");
  game.Tick(TimerId::DealHole);
  const GameState before = Snapshot();
  for (const auto& [what, damage] : unplayable) {
    GameFile f = Tournament200();
    damage(f);
    host.msgBoxes.clear();
    host.fileAnswers = {WriteSave("damaged.sgf", FormatRoster(f.header, f.roster))};
    game.mnuOpen_Click();
    ASSERT_EQ(host.msgBoxes.size(), 1u) << what;
    EXPECT_EQ(host.msgBoxes[0].text, "Saved game not opened.") << what;
    EXPECT_TRUE(Unchanged(before)) << what;
  }
}

TEST_F(GameFolder, EveryGamePlayCanSaveOpens) {
  const Case playable[] = {
      {"a tournament under way", [](GameFile&) {}},
      {"won by player 1",
       [](GameFile& f) {
         f.roster.PlayerBank[1] = 120 * 2000;
         for (int i = 2; i <= 120; ++i) {
           f.roster.PlayerBank[i] = 0;
           f.roster.PlayerFinish[i] = static_cast<int16_t>(122 - i);
         }
       }},
      {"saved after player 1 went out", [](GameFile& f) { SwapSlots(f.roster, 1, 121, 1); }},
      {"a field of two tables", [](GameFile& f) { f.header.Players = 16; }},
      {"the hand count at its limit", [](GameFile& f) { f.header.Hand = 32767; }},
      // Whole hundreds are exact in table 1's stacks up to 2^26.
      {"all the chips a game may hold", [](GameFile& f) { f.roster.PlayerBank[100] = 66870800; }},
      // The next hand places them.
      {"two hold chips, the others out without places",
       [](GameFile& f) {
         for (int i = 3; i <= 200; ++i) {
           f.roster.PlayerBank[i] = 0;
           f.roster.PlayerFinish[i] = 0;
         }
         f.roster.PlayerBank[1] = f.roster.PlayerBank[2] = 120000;
       }},
  };
  for (const auto& [what, change] : playable) {
    GameFile f = Tournament200();
    change(f);
    const std::string bytes = FormatRoster(f.header, f.roster);
    // An editor may drop the last line end.
    for (const std::string& text : {bytes, bytes.substr(0, bytes.size() - 2)}) {
      host.msgBoxes.clear();
      host.fileAnswers = {WriteSave("good.sgf", text)};
      game.mnuOpen_Click();
      EXPECT_TRUE(host.msgBoxes.empty()) << what;
      EXPECT_EQ(game.Players, f.header.Players) << what;
      EXPECT_EQ(game.roster.PlayerName[f.header.Players], "P" + std::to_string(f.header.Players));
    }
  }
}

TEST_F(GameFolder, ATemplateThatBreaksItsRulesStartsNoGame) {
  const std::string good = testing::Slurp(dir / "gamedata.dat");
  const auto withRecord = [&](int record, const std::string& line) {
    std::string text = good;
    size_t start = 0;
    for (int k = 0; k < record; ++k) start = text.find("\r\n", start) + 2;
    return text.replace(start, text.find("\r\n", start) - start, line);
  };
  const std::pair<const char*, std::string> broken[] = {
      {"a hand already dealt", "1000,1,3,100" + good.substr(good.find("\r\n"))},
      {"player 1 not in record 1", withRecord(1, "0,\"Player 1\",10000,0,2")},
      {"player number 1 twice", withRecord(80, "0,\"Again\",10000,0,1")},
      {"a player already placed", withRecord(5, "0,\"Placed\",10000,3,5")},
      {"a player without chips", withRecord(7, "0,\"Broke\",0,0,7")},
      {"odd dollars", withRecord(8, "0,\"Odd\",10001,0,8")},
  };
  StartNewGame("Single Table");
  const GameState before = Snapshot();
  for (const auto& [what, text] : broken) {
    testing::Spit(dir / "gamedata.dat", text);
    host.msgBoxes.clear();
    AnswerNewGame("Tournament", "80", "Fast");
    game.NewGame();
    ASSERT_EQ(host.msgBoxes.size(), 1u) << what;
    EXPECT_NE(host.msgBoxes[0].text.find("gamedata.dat"), std::string::npos) << what;
    EXPECT_TRUE(Unchanged(before)) << what;
  }
  // Records beyond the field are not read, and the last line end may be missing.
  std::string beyond = withRecord(81, "0,\"Broke\",0,0,1");
  testing::Spit(dir / "gamedata.dat", beyond.substr(0, beyond.size() - 2));
  host.msgBoxes.clear();
  StartNewGame("Tournament", "80");
  EXPECT_TRUE(host.msgBoxes.empty());
  testing::Spit(dir / "gamedata.dat", good.substr(0, good.size() - 2));
  StartNewGame("Tournament", "1,000");
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(game.roster.PlayerBank[1000], 10000);
  // A thousand players of $20,000 each: 20,000,000 chips, exact in every stack.
  std::string deep = good.substr(0, good.find("\r\n") + 2);
  for (int i = 1; i <= 1000; ++i)
    deep += "0,\"P" + std::to_string(i) + "\",20000,0," + std::to_string(i) + "\r\n";
  testing::Spit(dir / "gamedata.dat", deep);
  host.msgBoxes.clear();
  StartNewGame("Tournament", "1,000");
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(game.roster.PlayerBank[1000], 20000);
}

// Each bound of the rules with the file sitting exactly on it. The field is
// given in slots that hold chips; the others are out with the last places.
TEST(GameIsPlayable, TakesEachBoundItselfAsTheRulesSay) {
  const auto field = [](int16_t players, std::function<bool(int)> in) {
    GameFile f{{players, 12, 3, 200}, {}};
    int16_t place = players;
    for (int i = players; i >= 1; --i) {
      f.roster.PlayerBank[i] = in(i) ? 1000 : 0;
      f.roster.PlayerFinish[i] = in(i) ? 0 : place--;
      f.roster.PlayerID[i] = static_cast<int16_t>(i);
    }
    return f;
  };
  // Two tables; the second's last seats play, the worst place is given.
  const auto twoTables = [&] { return field(16, [](int i) { return i <= 8 || i >= 13; }); };
  struct Bound {
    const char* what;
    GameFile file;
    bool playable;
  };
  const auto with = [](GameFile f, const std::function<void(GameFile&)>& change) {
    change(f);
    return f;
  };
  const Bound bounds[] = {
      {"as play leaves it", twoTables(), true},
      {"dealer seat 1", with(twoTables(), [](GameFile& f) { f.header.DealerSeat = 1; }), true},
      {"dealer seat 8", with(twoTables(), [](GameFile& f) { f.header.DealerSeat = 8; }), true},
      {"dealer seat 0", with(twoTables(), [](GameFile& f) { f.header.DealerSeat = 0; }), false},
      {"dealer seat 9", with(twoTables(), [](GameFile& f) { f.header.DealerSeat = 9; }), false},
      {"small blind 100", with(twoTables(), [](GameFile& f) { f.header.SmallBlind = 100; }), true},
      {"small blind 0", with(twoTables(), [](GameFile& f) { f.header.SmallBlind = 0; }), false},
      {"player number 1 in the last slot",
       with(twoTables(), [](GameFile& f) { f.roster.PlayerID[16] = 1; }), false},
      {"odd dollars in the last slot",
       with(twoTables(), [](GameFile& f) { f.roster.PlayerBank[16] = 1050; }), false},
      {"a stack of minus $100",
       with(twoTables(), [](GameFile& f) { f.roster.PlayerBank[13] = -100; }), false},
      {"a field of 1000", field(1000, [](int i) { return i <= 8; }), true},
      // Table 3 plays on its last seat alone while table 2 is empty.
      {"a gap before a table's last seat", field(24, [](int i) { return i <= 8 || i == 24; }),
       false},
  };
  for (const Bound& b : bounds)
    EXPECT_EQ(GameIsPlayable(b.file.header, b.file.roster, false), b.playable) << b.what;
}

}  // namespace
}  // namespace holdem
