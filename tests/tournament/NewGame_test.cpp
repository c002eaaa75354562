#include "tournament/NewGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFolder.h"
#include "tournament/NewGameForms.h"
#include "tournament/RosterFile.h"

namespace holdem {
namespace {

using testing::GameFolder;
using testing::ScriptedRandom;

// A saved game of `players` records whose first `left` slots still hold
// chips; the others are out with places left + 1 .. players.
std::string SavedGame(int players, int hand, int dealer, int smallBlind, int left) {
  RosterHeader h{static_cast<int16_t>(players), static_cast<int16_t>(hand),
                 static_cast<int16_t>(dealer), smallBlind};
  Roster r;
  for (int i = 1; i <= players; ++i) {
    r.PlayerSpare[i] = static_cast<int16_t>(i % 3);
    r.PlayerName[i] = "Saved " + std::to_string(i);
    r.PlayerBank[i] = i <= left ? 1500 : 0;
    r.PlayerFinish[i] = static_cast<int16_t>(i <= left ? 0 : players + left + 1 - i);
    r.PlayerID[i] = static_cast<int16_t>(i);
  }
  return FormatRoster(h, r);
}

TEST(NewGameForm, OpensOnItsDefaultsWithTheSpeedOfTheGame) {
  testing::FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};
  const std::pair<int, const char*> cases[] = {{1, "Fast"},   {2, "Medium"}, {3, "Slow"},
                                               {0, "Medium"}, {4, "Medium"}, {-1, "Medium"}};
  for (const auto& [speed, shown] : cases) {
    game.GameSpeed = static_cast<int16_t>(speed);
    NewGameForm form;
    form.Form_Load(PublicVariables(game));
    EXPECT_EQ(form.cbSpeed, shown) << speed;
    EXPECT_EQ(form.cbGameType, "Single Table");
    EXPECT_EQ(form.cbPlayers, "80");
    EXPECT_FALSE(form.cbPlayersEnabled);
  }
  NewGameForm form;
  form.Form_Load(PublicVariables(game));
  form.cbGameType = "Tournament";
  form.cbGameType_Click();
  EXPECT_TRUE(form.cbPlayersEnabled);
  form.cbGameType = "Single Table";
  form.cbGameType_Click();
  EXPECT_FALSE(form.cbPlayersEnabled);
}

TEST(NewGameForm, OkWritesTheChoiceAndCancelWritesNothingElse) {
  testing::FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};
  struct Case {
    const char *type, *players, *speed;
    int16_t wantPlayers, wantSpeed;
  };
  const Case cases[] = {
      {"Single Table", "1,000", "Slow", 8, 3},  // the disabled list does not count
      {"Single Table", "200", "Fast", 8, 1},   {"Tournament", "80", "Medium", 80, 2},
      {"Tournament", "200", "Fast", 200, 1},   {"Tournament", "1,000", "Slow", 1000, 3},
  };
  for (const auto& c : cases) {
    game.Hand = 9;
    game.SavedGamePath = "old.sgf";
    game.NewGameCanceled = true;
    const NewGameForm form{c.type, c.players, c.speed, true};
    form.lblOK_Click(PublicVariables(game));
    EXPECT_EQ(game.Players, c.wantPlayers) << c.type << ' ' << c.players;
    EXPECT_EQ(game.GameSpeed, c.wantSpeed) << c.speed;
    EXPECT_EQ(game.Hand, 0);
    EXPECT_EQ(game.SavedGamePath, "");
    EXPECT_FALSE(game.NewGameCanceled);
  }
  game.Hand = 9;
  game.SavedGamePath = "old.sgf";
  NewGameForm{"Tournament", "200", "Fast", true}.lblCancel_Click(PublicVariables(game));
  EXPECT_TRUE(game.NewGameCanceled);
  EXPECT_EQ(game.Players, 1000);
  EXPECT_EQ(game.GameSpeed, 3);
  EXPECT_EQ(game.Hand, 9);
  EXPECT_EQ(game.SavedGamePath, "old.sgf");
}

TEST(PlayerName, TakesTheNameAsTypedButNeverADoubleQuote) {
  testing::FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};
  const std::pair<const char*, const char*> typed[] = {
      {"Ann", "Ann"},     {"  Ann  ", "  Ann  "},       {"", "Player 1"},     {" ", " "},
      {"\"", "Player 1"}, {"Al \"Ace\" B", "Al Ace B"}, {"a,b\r\nc", "a,bc"},
  };
  for (const auto& [text, name] : typed) {
    PlayerNameOK(PublicVariables(game), text);
    EXPECT_EQ(game.sPlayerName.find('"'), std::string::npos) << text;
    EXPECT_EQ(NameForNewGame(game.sPlayerName), name) << text;
  }
}

TEST(DrawDealerSeat, RoundsTheSinglePrecisionProductHalfToEven) {
  // r * 7 lands exactly on a half in single precision for these draws; in
  // double precision it would not.
  const std::pair<float, int> cases[] = {
      {0.0f, 1},           {0x1.24924ap-4f, 1},  // 0.5 -> 0
      {0x1.b6db6ep-3f, 3},                       // 1.5 -> 2
      {0x1.6db6dcp-2f, 3},                       // 2.5 -> 2
      {0.5f, 5},                                 // 3.5 -> 4
      {0x1.492492p-1f, 5},                       // 4.5 -> 4
      {0x1.db6db6p-1f, 7},                       // 6.5 -> 6
      {0.99999994f, 8},
  };
  for (const auto& [r, seat] : cases) {
    ScriptedRandom rnd{r};
    EXPECT_EQ(DrawDealerSeat(rnd), seat) << r;
  }
}

TEST_F(GameFolder, AFreshTournamentStartsFromTheTemplate) {
  game.Enable(TimerId::BetRiver);  // a hand of an abandoned game still running
  game.Enable(TimerId::HandOver);
  game.picTableMoney = true;
  game.GameIsOver = true;
  rnd.Push(0.0f);  // the dealer draw: seat 1, so the first hand's button is on 2
  AnswerNewGame("Tournament", "80", "Slow", "Ann");
  host.onPlayerName = [this](PublicVariables g) {
    EXPECT_EQ(game.EnabledTimerCount(), 0);  // the old hand waits
    PlayerNameOK(g, "Ann");
  };
  game.NewGame();

  EXPECT_EQ(host.dialogsShown, (std::vector<std::string>{"NewGame", "PlayerName"}));
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(game.Players, 80);
  EXPECT_EQ(game.GameSpeed, 3);
  EXPECT_FALSE(game.GameIsOver);
  EXPECT_FALSE(game.picTableMoney);
  EXPECT_EQ(game.PlayersLeft, 80);
  EXPECT_EQ(game.NextFinisher, 80);
  EXPECT_EQ(game.P1Finish, 0);
  EXPECT_EQ(game.SmallBlind, 100);
  EXPECT_EQ(game.lblBlind.Caption, "Blinds: $100 - $200");
  EXPECT_EQ(game.lblGoodLuck.Caption, "Good Luck!");
  EXPECT_TRUE(game.lblGoodLuck.Visible);
  EXPECT_FALSE(game.FileIsDirty);
  EXPECT_EQ(game.SavedGamePath, "");
  EXPECT_EQ(game.roster.PlayerName[1], "Ann");
  EXPECT_EQ(game.roster.PlayerName[2], "Gideon Ashdown");
  EXPECT_EQ(game.roster.PlayerBank[80], 10000);
  EXPECT_EQ(game.roster.PlayerName[81], "");
  EXPECT_EQ(game.roster.PlayerBank[81], 0);
  EXPECT_EQ(game.lblName[1].Caption, "Ann");
  EXPECT_EQ(game.SeatName[2], "Gideon Ashdown");
  // The first hand is dealt at once, and only its timer runs.
  EXPECT_EQ(game.Hand, 1);
  EXPECT_EQ(game.DealerSeat, 2);
  EXPECT_EQ(game.EnabledTimerCount(), 1);
  EXPECT_TRUE(game.Timer(TimerId::DealHole).Enabled);
}

TEST_F(GameFolder, TheFieldSizeDecidesHowManyTemplateRecordsAreRead) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"Single Table", "1,000", 8}, {"Tournament", "200", 200}, {"Tournament", "1,000", 1000}};
  for (const auto& [type, players, n] : cases) {
    AnswerNewGame(type, players, "Fast", "");
    game.NewGame();
    EXPECT_EQ(game.Players, n);
    EXPECT_EQ(game.PlayersLeft, n);
    EXPECT_EQ(game.roster.PlayerName[1], "Player 1");
    EXPECT_EQ(game.roster.PlayerBank[n], 10000);
    EXPECT_FALSE(game.roster.PlayerName[n].empty());
    if (n < kMaxSlots) {
      EXPECT_EQ(game.roster.PlayerID[n + 1], 0);
    }
  }
}

TEST_F(GameFolder, CancelLeavesTheRunningGameAlone) {
  StartNewGame();
  game.Tick(TimerId::DealHole);
  const GameState before = Snapshot();
  host.onNewGame = [](PublicVariables g) {
    NewGameForm form;
    form.Form_Load(g);
    form.cbGameType = "Tournament";
    form.lblCancel_Click(g);
  };
  host.dialogsShown.clear();
  game.NewGame();
  EXPECT_EQ(host.dialogsShown, std::vector<std::string>{"NewGame"});
  EXPECT_TRUE(game.NewGameCanceled);  // the dialog's answer stays for whoever asks
  game.NewGameCanceled = before.exchange.NewGameCanceled;
  EXPECT_TRUE(Unchanged(before));
}

TEST_F(GameFolder, AMissingOrShortTemplateIsReportedAndChangesNothing) {
  const std::string goodTemplate = testing::Slurp(dir / "gamedata.dat");
  const std::string shortTemplate = SavedGame(5, 0, 0, 0, 5);
  // From the idle table, then over a running game.
  for (const bool startFirst : {false, true}) {
    for (const bool missing : {true, false}) {
      testing::Spit(dir / "gamedata.dat", goodTemplate);
      if (startFirst) {
        StartNewGame("Tournament", "80");
        game.GameIsOver = true;  // a game that has ended stays ended
      }
      if (missing) {
        testing::fs::remove(dir / "gamedata.dat");
      } else {
        testing::Spit(dir / "gamedata.dat", shortTemplate);
      }
      const GameState before = Snapshot();
      host.msgBoxes.clear();
      AnswerNewGame("Single Table", "80", "Slow");
      game.NewGame();
      ASSERT_EQ(host.msgBoxes.size(), 1u);
      EXPECT_NE(host.msgBoxes[0].text.find("gamedata.dat"), std::string::npos);
      EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Exclamation);
      EXPECT_TRUE(Unchanged(before)) << startFirst << missing;
    }
  }
}

// The old hand runs on behind the new-game dialog. A new game that then
// cannot start leaves that hand where it had got to, and puts back only
// what the dialogs wrote.
TEST_F(GameFolder, AFailedNewGameKeepsWhatTheHandDidBehindItsDialog) {
  StartNewGame("Tournament", "80");
  const GameState before = Snapshot();
  testing::fs::remove(dir / "gamedata.dat");
  GameState behind;
  host.onNewGame = [&](auto&& g) {
    for (int i = 0; i < 3; ++i) game.Tick(TimerId::DealHole);
    behind = game.State();
    NewGameForm form;
    form.Form_Load(g);
    form.cbGameType = "Single Table";
    form.cbSpeed = "Slow";
    form.lblOK_Click(g);
  };
  host.msgBoxes.clear();
  game.NewGame();
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  const GameState now = Snapshot();
  EXPECT_FALSE(behind.seats == before.seats);  // the hand did go on
  EXPECT_TRUE(now.seats == behind.seats);
  EXPECT_TRUE(now.tournament == behind.tournament);
  EXPECT_TRUE(now.view == behind.view);
  EXPECT_TRUE(now.timers == behind.timers);
  EXPECT_TRUE(now.exchange == before.exchange);
  EXPECT_TRUE(now.settings == before.settings);
}

// A failed new game puts the speed back as it was, check marks included,
// also a speed from the settings file that no menu item names.
TEST_F(GameFolder, AFailedNewGameRestoresTheSpeedAndItsMarks) {
  testing::fs::remove(dir / "gamedata.dat");
  for (const int16_t speed : {0, 4, 2, 3}) {
    game.GameSpeed = speed;
    game.mnuFastSpeed.Checked = false;
    game.mnuMediumSpeed.Checked = true;  // as the window is designed
    game.mnuSlowSpeed.Checked = false;
    game.ApplyGameSpeed();
    game.Enable(TimerId::BetTurn);  // a hand running
    const auto timers = game.Timers;
    const std::array<bool, 3> marks = {game.mnuFastSpeed.Checked, game.mnuMediumSpeed.Checked,
                                       game.mnuSlowSpeed.Checked};
    AnswerNewGame("Single Table", "80", "Fast");
    game.NewGame();
    EXPECT_EQ(game.GameSpeed, speed);
    EXPECT_EQ((std::array<bool, 3>{game.mnuFastSpeed.Checked, game.mnuMediumSpeed.Checked,
                                   game.mnuSlowSpeed.Checked}),
              marks)
        << speed;
    for (int i = 0; i < kTimerCount; ++i) {
      EXPECT_EQ(game.Timers[i].Interval, timers[i].Interval) << speed << " timer " << i;
      EXPECT_EQ(game.Timers[i].Enabled, timers[i].Enabled) << speed << " timer " << i;
    }
    game.Disable(TimerId::BetTurn);
  }
}

TEST_F(GameFolder, ASavedGameBringsBackItsRosterAndHeader) {
  const std::string text = SavedGame(80, 12, 3, 400, 6);
  game.SavedGamePath = WriteSave("late.sgf", text);
  game.SeatName[1] = "Typed Name";
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.Players, 80);
  EXPECT_EQ(game.Hand, 13);
  EXPECT_EQ(game.SmallBlind, 400);
  EXPECT_EQ(game.DealerSeat, 4);  // moved on from the saved seat 3
  EXPECT_EQ(game.PlayersLeft, 6);
  EXPECT_EQ(game.NextFinisher, 6);
  EXPECT_EQ(game.lblGoodLuck.Caption, "Final Table!");
  EXPECT_EQ(game.lblBlind.Caption, "Blinds: $400 - $800");
  EXPECT_EQ(game.roster.PlayerName[1], "Saved 1");  // not the typed name
  EXPECT_EQ(game.lblName[7].Caption, "Saved 7");
  EXPECT_FALSE(game.lblName[7].Visible);  // no chips: hidden by the hand set-up
  EXPECT_EQ(game.SavedGamePath, (dir / "late.sgf").string());
  // Saved again at once, the file comes back byte for byte but for the hand.
  RosterHeader h{80, 12, 3, 400};
  EXPECT_EQ(FormatRoster(h, game.roster), text);
}

// The places still to give are counted from the records without a place,
// chips or not: a player left with nothing and no place yet takes the next
// place at the next hand end. (Balancing then counts the players with chips.)
TEST_F(GameFolder, PlayersLeftCountsThoseWithoutAPlace) {
  Roster r;
  RosterHeader h;
  ASSERT_EQ(ParseRoster(SavedGame(80, 12, 3, 400, 6), h, r), RosterReadError::None);
  int broke = 2;
  while (r.PlayerBank[broke] <= 0) ++broke;
  r.PlayerBank[1] += r.PlayerBank[broke];
  r.PlayerBank[broke] = 0;
  game.SavedGamePath = WriteSave("broke.sgf", FormatRoster(h, r));
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.NextFinisher, 6);
  EXPECT_EQ(game.PlayersLeft, 5);
}

TEST_F(GameFolder, FinalTableOnlyInATournamentAndPlayerOnesPlaceFromHisRecord) {
  std::string single = SavedGame(8, 4, 2, 200, 2);
  game.SavedGamePath = WriteSave("single.sgf", single);
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.lblGoodLuck.Caption, "Good Luck!");
  EXPECT_EQ(game.P1Finish, 0);
  // Nine left of 80 sit at two tables: not yet the final table. Eight left
  // are, even when they still sit at two tables because player 1 is out and
  // his seat is not theirs to take.
  game.SavedGamePath = WriteSave("nine.sgf", SavedGame(80, 30, 2, 1000, 9));
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.lblGoodLuck.Caption, "Good Luck!");
  Roster eight;
  RosterHeader header;
  ASSERT_EQ(ParseRoster(SavedGame(80, 30, 2, 1000, 9), header, eight), RosterReadError::None);
  eight.PlayerBank[2] += eight.PlayerBank[1];
  eight.PlayerBank[1] = 0;
  eight.PlayerFinish[1] = 9;
  game.SavedGamePath = WriteSave("eight.sgf", FormatRoster(header, eight));
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.NumTables, 2);
  EXPECT_EQ(game.lblGoodLuck.Caption, "Final Table!");

  // Saved after player 1 went out first of 80: slot 41 took his chips.
  Roster r;
  RosterHeader h;
  ASSERT_EQ(ParseRoster(SavedGame(80, 9, 1, 100, 40), h, r), RosterReadError::None);
  std::swap(r.PlayerBank[1], r.PlayerBank[41]);
  std::swap(r.PlayerFinish[1], r.PlayerFinish[41]);
  game.SavedGamePath = WriteSave("p1.sgf", FormatRoster(h, r));
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.P1Finish, 80);
  EXPECT_EQ(game.lblGoodLuck.Caption, "Good Luck!");
}

TEST_F(GameFolder, ASavedGameWithHandZeroIsPlayedAsFresh) {
  rnd.Push(0.5f);  // 3.5 rounds to 4: seat 5, and the first hand's button on 6
  game.SavedGamePath = WriteSave("fresh.sgf", SavedGame(8, 0, 3, 400, 8));
  ASSERT_TRUE(game.LoadGame());
  EXPECT_EQ(game.SmallBlind, 100);
  EXPECT_EQ(game.DealerSeat, 6);
  EXPECT_EQ(game.Hand, 1);
  EXPECT_EQ(game.roster.PlayerName[1], "Saved 1");
}

// A game saved after its last hand opens as the finished game it is: no hand
// is dealt to a lone player. A lost game with others still playing deals on.
TEST_F(GameFolder, AFinishedGameOpensWithoutDealing) {
  struct Case {
    const char* name;
    std::vector<int> withChips;  // slots holding chips
    bool dealt, won;
  };
  const Case cases[] = {
      {"player 1 won", {1}, false, true},
      {"another player won", {5}, false, false},
      {"player 1 lost, two play on", {2, 9}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Roster r;
    RosterHeader h;
    ASSERT_EQ(ParseRoster(SavedGame(80, 40, 3, 8000, 0), h, r), RosterReadError::None);
    // The players without chips hold the last places, as play gives them.
    int16_t place = 80;
    for (int slot = 1; slot <= 80; ++slot) {
      const bool in = std::find(c.withChips.begin(), c.withChips.end(), slot) != c.withChips.end();
      r.PlayerBank[slot] = in ? 640000 / static_cast<int>(c.withChips.size()) : 0;
      r.PlayerFinish[slot] = in ? 0 : place--;
    }
    game.SavedGamePath = WriteSave("ended.sgf", FormatRoster(h, r));
    game.GameIsOver = false;
    ASSERT_TRUE(game.LoadGame());
    EXPECT_EQ(game.EnabledTimerCount(), c.dealt ? 1 : 0);
    EXPECT_EQ(game.Hand, c.dealt ? 41 : 40);
    EXPECT_EQ(game.GameIsOver, !c.dealt);
    EXPECT_EQ(game.picTableMoney, c.won);
    EXPECT_FALSE(game.cmdDeal.Visible);
    if (c.dealt) continue;
    EXPECT_TRUE(game.mnuSave.Enabled) << "a finished game can be saved";
    EXPECT_EQ(game.lblName[1].Visible, c.won);
    EXPECT_FALSE(game.lblName[2].Visible);
    for (int k = 1; k <= 21; ++k) EXPECT_FALSE(game.icard[k].Visible) << k;
    EXPECT_FALSE(game.lblPot.Visible);
    // New asks nothing about a finished game.
    host.onNewGame = nullptr;
    host.msgBoxes.clear();
    game.mnuNew_Click();
    EXPECT_TRUE(host.msgBoxes.empty());
  }
}

}  // namespace
}  // namespace holdem
