#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "GameFolder.h"
#include "tournament/RosterFile.h"
#include "tournament/StandingsFile.h"

namespace holdem {
namespace {

using testing::GameFolder;
using testing::Slurp;
using testing::fs::path;

const char kNotOpened[] = "Saved game not opened.";
const char kNotSaved[] = "There was an error saving the game.";

std::vector<std::string> Texts(const testing::FakeHost& host) {
  std::vector<std::string> texts;
  for (const auto& m : host.msgBoxes) texts.push_back(m.text);
  return texts;
}

void CancelNewGame(PublicVariables g) { g.SetNewGameCanceled(true); }

TEST_F(GameFolder, NewAsksOnlyWhileAGameIsUnderWay) {
  struct Case {
    int16_t hand;
    bool over, dirty;
    std::vector<MsgResult> answers;
    std::vector<std::string> asked;
    bool saveDialog, newGameDialog;
  };
  const std::string start = "Start New Game?", save = "Save Existing Game?";
  const Case cases[] = {
      {0, false, true, {}, {}, false, true},  // no game dealt yet
      {1, false, false, {MsgResult::Yes}, {start}, false, true},
      {1, false, false, {MsgResult::No}, {start}, false, false},
      {5, false, true, {MsgResult::Yes, MsgResult::No}, {start, save}, false, true},
      // Yes, then the save dialog is cancelled: the error, then the new game.
      {5, false, true, {MsgResult::Yes, MsgResult::Yes}, {start, save, kNotSaved}, true, true},
      {5, false, true, {MsgResult::No}, {start}, false, false},
      {5, true, true, {}, {}, false, true},  // the game has ended
  };
  host.onNewGame = CancelNewGame;
  for (const auto& c : cases) {
    host.msgBoxes.clear();
    host.dialogsShown.clear();
    host.fileDialogs.clear();
    host.msgAnswers.assign(c.answers.begin(), c.answers.end());
    game.Hand = c.hand;
    game.GameIsOver = c.over;
    game.FileIsDirty = c.dirty;
    game.mnuNew_Click();
    EXPECT_EQ(Texts(host), c.asked) << c.hand << c.over << c.dirty;
    EXPECT_EQ(host.fileDialogs.size(), c.saveDialog ? 1u : 0u);
    EXPECT_EQ(host.dialogsShown.size(), c.newGameDialog ? 1u : 0u);
  }
  host.msgBoxes.clear();
  game.GameIsOver = false;
  host.msgAnswers = {MsgResult::Yes, MsgResult::No};
  game.mnuNew_Click();
  ASSERT_EQ(host.msgBoxes.size(), 2u);
  EXPECT_EQ(host.msgBoxes[0].title, "Start New Game");
  EXPECT_EQ(host.msgBoxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Question);
  EXPECT_EQ(host.msgBoxes[1].title, "Save Game");
  EXPECT_EQ(host.msgBoxes[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(host.msgBoxes[1].icon, MsgIcon::Question);
}

TEST_F(GameFolder, ExitAndCloseAskOnlyWithUnsavedProgressOfAGameOn) {
  struct Case {
    int32_t bank1;
    bool over;
    int16_t left, hand;
    bool dirty, exitAsks, closeAsks;
  };
  const Case cases[] = {
      {1, false, 5, 2, true, true, true},
      {1000, false, 5, 1, true, false, false},   // the first hand
      {1000, false, 5, 9, false, false, false},  // just saved or opened
      {0, false, 5, 9, true, false, false},      // player 1 is out
      {1000, true, 5, 9, true, false, true},     // the close looks at the players left
      {1000, false, 1, 9, true, true, false},    // Exit looks at GameIsOver
  };
  for (const auto& c : cases) {
    for (const bool close : {false, true}) {
      host.msgBoxes.clear();
      host.ended = false;
      host.msgAnswers = {MsgResult::No};
      game.roster.PlayerBank[1] = c.bank1;
      game.GameIsOver = c.over;
      game.PlayersLeft = c.left;
      game.Hand = c.hand;
      game.FileIsDirty = c.dirty;
      bool cancel = false;
      close ? game.Form_Unload(cancel) : game.mnuExit_Click();
      const bool asks = close ? c.closeAsks : c.exitAsks;
      EXPECT_EQ(host.msgBoxes.size(), asks ? 1u : 0u) << c.bank1 << c.over << c.left << c.hand;
      EXPECT_TRUE(host.ended);
      EXPECT_FALSE(cancel);
    }
  }
  host.msgBoxes.clear();
  game.GameIsOver = false;
  game.mnuExit_Click();
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  EXPECT_EQ(host.msgBoxes[0].text, "Do you want to save the current game?");
  EXPECT_EQ(host.msgBoxes[0].title, "Exit");
  EXPECT_EQ(host.msgBoxes[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Information);
}

TEST_F(GameFolder, CancelAtExitKeepsTheProgramRunningAndYesSavesFirst) {
  StartNewGame();
  game.Hand = 3;
  game.FileIsDirty = true;
  const GameState before = Snapshot();
  const path settings = dir / "settings.dft";

  host.msgAnswers = {MsgResult::Cancel, MsgResult::Cancel};
  game.mnuExit_Click();
  bool cancel = false;
  game.Form_Unload(cancel);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(host.ended);
  EXPECT_FALSE(testing::fs::exists(settings));
  EXPECT_TRUE(Unchanged(before));

  // Yes, then the save dialog of a never-saved game is cancelled: the error,
  // then the settings are written and the program ends.
  host.msgBoxes.clear();
  host.msgAnswers = {MsgResult::Yes};
  game.mnuExit_Click();
  EXPECT_EQ(Texts(host),
            (std::vector<std::string>{"Do you want to save the current game?", kNotSaved}));
  EXPECT_TRUE(host.ended);
  EXPECT_TRUE(testing::fs::exists(settings));

  // Yes with a name: the game is saved before the end.
  host.ended = false;
  host.msgAnswers = {MsgResult::Yes};
  host.fileAnswers = {(dir / "atexit.sgf").string()};
  cancel = false;
  game.Form_Unload(cancel);
  EXPECT_TRUE(host.ended);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(testing::fs::exists(dir / "atexit.sgf"));
}

TEST_F(GameFolder, TheSettingsLineIsWrittenAtTheEndEvenWhenItCannotBe) {
  game.GameSpeed = 3;
  game.SoundOn = false;
  game.ShowTips = true;
  game.mnuExit_Click();
  EXPECT_EQ(Slurp(dir / "settings.dft"), "3,#FALSE#,#TRUE#\r\n");
  game.GameSpeed = 0;  // kept as read, whatever its value
  game.SoundOn = true;
  game.ShowTips = false;
  bool cancel = false;
  game.Form_Unload(cancel);
  EXPECT_EQ(Slurp(dir / "settings.dft"), "0,#TRUE#,#FALSE#\r\n");

  game.AppPath = (dir / "no such folder").string() + "/";
  host.ended = false;
  game.mnuExit_Click();
  EXPECT_TRUE(host.ended);
  EXPECT_TRUE(host.msgBoxes.empty());
}

TEST_F(GameFolder, SaveAsThenSaveWritesTheSecondTimeWithoutADialog) {
  StartNewGame("Tournament", "80");
  const std::string first = (dir / "first.sgf").string();
  host.fileAnswers = {first};
  game.FileIsDirty = true;
  game.mnuSaveAs_Click();
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].mode, FileDialogMode::Save);
  EXPECT_EQ(host.fileDialogs[0].title, "Save Game As");
  EXPECT_EQ(host.fileDialogs[0].filter, "Saved Game Files (*.sgf)|*.sgf");
  EXPECT_EQ(host.fileDialogs[0].initialDir, game.AppPath);
  EXPECT_EQ(game.SavedGamePath, first);
  EXPECT_FALSE(game.FileIsDirty);
  const RosterHeader header{80, game.Hand, game.DealerSeat, 100};
  EXPECT_EQ(Slurp(first), FormatRoster(header, game.roster));

  game.roster.PlayerBank[2] = 1234;
  game.FileIsDirty = true;
  game.mnuSave_Click();
  EXPECT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_FALSE(game.FileIsDirty);
  EXPECT_EQ(Slurp(first), FormatRoster(header, game.roster));
  EXPECT_TRUE(host.msgBoxes.empty());

  // A cancelled Save As keeps the name and the file.
  game.mnuSaveAs_Click();
  EXPECT_EQ(Texts(host), std::vector<std::string>{kNotSaved});
  EXPECT_EQ(host.msgBoxes[0].title, "Game Not Saved");
  EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(game.SavedGamePath, first);
}

TEST_F(GameFolder, TheFirstSaveAsksForANameAndACancelWritesNothing) {
  StartNewGame();
  game.FileIsDirty = true;
  game.mnuSave_Click();
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].title, "Save Game As");
  EXPECT_EQ(Texts(host), std::vector<std::string>{kNotSaved});
  EXPECT_EQ(game.SavedGamePath, "");
  EXPECT_TRUE(game.FileIsDirty);

  host.fileAnswers = {(dir / "named.sgf").string()};
  game.mnuSave_Click();
  EXPECT_EQ(game.SavedGamePath, (dir / "named.sgf").string());
  EXPECT_FALSE(game.FileIsDirty);
}

// Writes stop with "file too large" past `bytes`: a disk that fills up.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int);
};

TEST_F(GameFolder, AFailedSaveKeepsTheLastGoodSave) {
  StartNewGame("Tournament", "200");
  const std::string good = (dir / "good.sgf").string();
  host.fileAnswers = {good};
  game.mnuSaveAs_Click();
  const std::string saved = Slurp(good);
  ASSERT_FALSE(saved.empty());
  testing::fs::create_directory(dir / "folder.sgf");

  enum Way { kPathIsAFolder, kFolderMissing, kDiskFull };
  for (const Way way : {kPathIsAFolder, kFolderMissing, kDiskFull}) {
    game.roster.PlayerBank[3] += 100;  // progress since the save
    game.FileIsDirty = true;
    host.msgBoxes.clear();
    game.SavedGamePath = good;
    if (way == kDiskFull) {
      FileSizeLimit limit(64);
      game.mnuSave_Click();
    } else {
      host.fileAnswers = {way == kPathIsAFolder ? (dir / "folder.sgf").string()
                                                : (dir / "gone" / "x.sgf").string()};
      game.mnuSaveAs_Click();
    }
    EXPECT_EQ(Texts(host), std::vector<std::string>{kNotSaved}) << way;
    EXPECT_TRUE(game.FileIsDirty) << way;
    EXPECT_EQ(Slurp(good), saved) << way;
  }
  EXPECT_TRUE(testing::fs::is_directory(dir / "folder.sgf"));
  // No half-written file is left beside the save.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : testing::fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 3);  // gamedata.dat, good.sgf, folder.sgf
}

TEST_F(GameFolder, OpenBringsBackASavedGameAfterAnEndedOne) {
  StartNewGame("Tournament", "80");
  const std::string file = (dir / "open.sgf").string();
  game.roster.PlayerBank[5] = 0;
  game.roster.PlayerFinish[5] = 80;
  game.Hand = 7;
  host.fileAnswers = {file};
  game.mnuSaveAs_Click();
  const Roster saved = game.roster;

  StartNewGame();
  game.GameIsOver = true;
  game.FileIsDirty = true;
  host.fileAnswers = {file};
  game.mnuOpen_Click();
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(host.fileDialogs.back().mode, FileDialogMode::Open);
  EXPECT_EQ(host.fileDialogs.back().title, "Open Saved Game");
  EXPECT_EQ(host.fileDialogs.back().initialDir, game.AppPath);
  EXPECT_FALSE(game.GameIsOver);
  EXPECT_FALSE(game.FileIsDirty);
  EXPECT_EQ(game.SavedGamePath, file);
  EXPECT_EQ(game.Players, 80);
  EXPECT_EQ(game.Hand, 8);
  EXPECT_EQ(game.PlayersLeft, 79);
  EXPECT_EQ(game.roster.PlayerName[1], saved.PlayerName[1]);
  EXPECT_EQ(game.roster.PlayerFinish[5], 80);
}

TEST_F(GameFolder, ADamagedOrCancelledOpenLeavesTheGameAsItWas) {
  const std::string valid = "8,3,2,100\r\n" + [] {
    std::string records;
    for (int i = 1; i <= 8; ++i)
      records += "0,\"P" + std::to_string(i) + "\",1000,0," + std::to_string(i) + "\r\n";
    return records;
  }();
  std::string binary(4096, '\0');
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7919 % 251);
  auto withRecord1 = [&](const std::string& record) {
    std::string text = valid;
    const size_t start = text.find("\r\n") + 2;
    return text.replace(start, text.find("\r\n", start) - start, record);
  };
  auto withHeader = [&](const std::string& header) {
    return header + valid.substr(valid.find("\r\n"));
  };
  std::string manyPlayers = "1001,3,2,100\r\n";
  for (int i = 1; i <= 1001; ++i) manyPlayers += "0,\"P\",1000,0,2\r\n";
  const std::pair<const char*, std::string> damaged[] = {
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"binary", binary},
      {"empty", ""},
      {"header names more records", withHeader("9,3,2,100")},
      {"Players above 1000", manyPlayers},
      {"Players negative", withHeader("-8,3,2,100")},
      {"Players zero", withHeader("0,3,2,100")},
      {"Players not whole tables", withHeader("7,3,2,100")},
      {"Hand negative", withHeader("8,-1,2,100")},
      {"dealer seat 9", withHeader("8,3,9,100")},
      {"dealer seat 0", withHeader("8,3,0,100")},
      {"no small blind", withHeader("8,3,2,0")},
      {"small blind too large", withHeader("8,3,2,1073741824")},
      {"chips beyond 32 bits", withRecord1("0,\"P1\",2147483648,0,1")},
      {"negative chips", withRecord1("0,\"P1\",-5,0,1")},
      {"place beyond the field", withRecord1("0,\"P1\",0,9,1")},
      {"negative place", withRecord1("0,\"P1\",0,-1,1")},
      {"chips overflow a pot", withRecord1("0,\"P1\",2147483000,0,1")},
      {"text for a number", withRecord1("0,\"P1\",lots,0,1")},
      {"quote missing", withRecord1("0,\"P1,1000,0,1")},
  };
  StartNewGame("Tournament", "80");
  game.Tick(TimerId::DealHole);
  game.SavedGamePath = "earlier.sgf";
  const GameState before = Snapshot();
  for (const auto& [what, bytes] : damaged) {
    host.msgBoxes.clear();
    host.fileAnswers = {WriteSave("damaged.sgf", bytes)};
    game.mnuOpen_Click();
    EXPECT_EQ(Texts(host), std::vector<std::string>{kNotOpened}) << what;
    EXPECT_TRUE(Unchanged(before)) << what;
  }
  const std::pair<const char*, std::optional<std::string>> unopenable[] = {
      {"cancelled", std::nullopt},
      {"missing", (dir / "none.sgf").string()},
      {"a folder", dir.string()},
  };
  for (const auto& [what, answer] : unopenable) {
    host.msgBoxes.clear();
    host.fileAnswers = {answer};
    game.mnuOpen_Click();
    ASSERT_EQ(host.msgBoxes.size(), 1u) << what;
    EXPECT_EQ(host.msgBoxes[0].text, kNotOpened);
    EXPECT_EQ(host.msgBoxes[0].title, "Game Not Saved");
    EXPECT_EQ(host.msgBoxes[0].buttons, MsgButtons::OK);
    EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(Unchanged(before)) << what;
  }
  // The valid file still opens afterwards.
  host.msgBoxes.clear();
  host.fileAnswers = {WriteSave("good.sgf", valid)};
  game.mnuOpen_Click();
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(game.Hand, 4);
  EXPECT_EQ(game.roster.PlayerName[7], "P7");
  EXPECT_EQ(game.Players, 8);
}

// The hand count stops at its 16-bit limit; a game saved there opens again
// and plays on with the count held.
TEST_F(GameFolder, AGameSavedAtTheLastHandCountOpensAgain) {
  StartNewGame("Tournament", "80");
  game.Hand = 32767;
  const std::string file = (dir / "long.sgf").string();
  host.fileAnswers = {file};
  game.mnuSaveAs_Click();
  ASSERT_EQ(Slurp(file).substr(0, 9), "80,32767,");
  host.fileAnswers = {file};
  game.mnuOpen_Click();
  EXPECT_TRUE(host.msgBoxes.empty());
  EXPECT_EQ(game.Hand, 32767);
  EXPECT_EQ(game.EnabledTimerCount(), 1);
}

// An ended game stays ended when the file opened in its place does not read.
TEST_F(GameFolder, AFailedOpenAfterAnEndedGameLeavesItEnded) {
  StartNewGame("Tournament", "80");
  game.GameIsOver = true;
  const GameState before = Snapshot();
  host.msgBoxes.clear();
  host.fileAnswers = {WriteSave("damaged.sgf", "8,3,2,100\r\n")};
  game.mnuOpen_Click();
  EXPECT_EQ(Texts(host), std::vector<std::string>{kNotOpened});
  EXPECT_TRUE(game.GameIsOver);
  EXPECT_TRUE(Unchanged(before));
}

// A save, the settings and the standings: every file the game replaces.
TEST_F(GameFolder, EveryFileTheGameWritesRespectsTheFileItReplaces) {
  StartNewGame("Tournament", "80");
  game.StandingsPath = game.AppPath + "stnd.dat";
  struct Writer {
    std::string file;
    std::function<void()> write;
    std::vector<std::string> refused;  // what the user is told when it cannot write
  };
  const Writer writers[] = {
      {"game.sgf",
       [&] {
         game.SavedGamePath = (dir / "game.sgf").string();
         game.FileIsDirty = true;
         game.mnuSave_Click();
       },
       {kNotSaved}},
      {"settings.dft", [&] { game.WriteSettingsFile(); }, {}},
      {"stnd.dat", [&] { game.cmdStandings_Click(); }, {kStandingsNotShown}},
  };
  testing::fs::create_directory(dir / "real");
  const std::string ended = std::to_string(testing::EndedProcess());
  for (const auto& w : writers) {
    const path file = dir / w.file;
    testing::Spit(file, "old");
    testing::fs::permissions(file, testing::fs::perms::owner_read);
    host.msgBoxes.clear();
    w.write();
    EXPECT_EQ(Texts(host), w.refused) << w.file;
    EXPECT_EQ(Slurp(file), "old") << w.file;
    EXPECT_EQ(testing::fs::status(file).permissions(), testing::fs::perms::owner_read);
    EXPECT_TRUE(w.file != "game.sgf" || game.FileIsDirty);

    // Through a link, beside what a killed write of the target left.
    testing::fs::remove(file);
    const path target = dir / "real" / w.file;
    const path leftover = dir / "real" / (w.file + ".tmp" + ended + "-1");
    testing::Spit(target, "old");
    testing::Spit(leftover, "half");
    testing::fs::create_symlink(target, file);
    host.msgBoxes.clear();
    w.write();
    EXPECT_TRUE(host.msgBoxes.empty()) << w.file;
    EXPECT_TRUE(testing::fs::is_symlink(file)) << w.file;
    EXPECT_NE(Slurp(target), "old") << w.file;
    EXPECT_FALSE(testing::fs::exists(leftover)) << w.file;

    // What went through the link is what a plain write leaves.
    testing::fs::remove(file);
    w.write();
    EXPECT_EQ(Slurp(target), Slurp(file)) << w.file;
  }
  EXPECT_FALSE(game.FileIsDirty);
}

}  // namespace
}  // namespace holdem
