#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "TempFolder.h"
#include "table/Game.h"

namespace holdem {
namespace {

namespace fs = std::filesystem;

struct Expect {
  int16_t speed;
  bool sound, tips;
  bool fast, medium, slow;
  int dealHole, deal, bet, handOver;
};

class SettingsTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom rnd;
  std::optional<Game> fresh;
  Game* game = nullptr;
  const testing::TempFolder temp{"holdem_settings"};
  const fs::path folder = temp.Path();

  // A game in its design state, as the window holds it before start-up.
  Game& NewGame() {
    fresh.emplace(host, rnd);
    game = &*fresh;
    return *game;
  }

  void SetUp() override { NewGame(); }

  void WriteSettings(const std::string& bytes) { testing::Spit(folder / "settings.dft", bytes); }

  void Check(const Expect& e) const {
    const Game& g = *game;
    EXPECT_EQ(g.GameSpeed, e.speed);
    EXPECT_EQ(g.SoundOn, e.sound);
    EXPECT_EQ(g.mnuSound.Checked, e.sound);
    EXPECT_EQ(g.ShowTips, e.tips);
    EXPECT_EQ(g.mnuTips.Checked, e.tips);
    EXPECT_EQ(g.mnuFastSpeed.Checked, e.fast);
    EXPECT_EQ(g.mnuMediumSpeed.Checked, e.medium);
    EXPECT_EQ(g.mnuSlowSpeed.Checked, e.slow);
    EXPECT_EQ(g.Timer(TimerId::DealHole).Interval, e.dealHole);
    for (TimerId id : {TimerId::DealFlop, TimerId::DealTurn, TimerId::DealRiver})
      EXPECT_EQ(g.Timer(id).Interval, e.deal);
    for (TimerId id : {TimerId::BetHole, TimerId::BetFlop, TimerId::BetTurn, TimerId::BetRiver})
      EXPECT_EQ(g.Timer(id).Interval, e.bet);
    EXPECT_EQ(g.Timer(TimerId::HandOver).Interval, e.handOver);
    EXPECT_EQ(g.EnabledTimerCount(), 0);
  }
};

// Medium checked with the design intervals, not those of the Medium item.
constexpr Expect kDesign{2, true, true, false, true, false, 400, 450, 1200, 1500};

TEST_F(SettingsTest, LinesOfTheFile) {
  struct Case {
    std::string line;
    Expect expect;
  };
  const Case cases[] = {
      {"3,#FALSE#,#FALSE#\r\n", {3, false, false, false, false, true, 550, 550, 1600, 1600}},
      {"2,#FALSE#,#TRUE#\r\n", {2, false, true, false, true, false, 450, 450, 1200, 1200}},
      {"1,#TRUE#,#FALSE#\r\n", {1, true, false, true, false, false, 350, 350, 800, 1000}},
      // Out of range: kept, and the design marks and intervals stay.
      {"0,#TRUE#,#TRUE#\r\n", {0, true, true, false, true, false, 400, 450, 1200, 1500}},
      {"4,#TRUE#,#FALSE#\r\n", {4, true, false, false, true, false, 400, 450, 1200, 1500}},
      {"-7,#FALSE#,#TRUE#", {-7, false, true, false, true, false, 400, 450, 1200, 1500}},
      // Other forms accepted: any letter case, blanks, plus sign, bare LF, no line end,
      // a further line or field.
      {" +3 ,#true#, #False# \n", {3, true, false, false, false, true, 550, 550, 1600, 1600}},
      {"1,#FALSE#,#FALSE#,9\r\nrubbish",
       {1, false, false, true, false, false, 350, 350, 800, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    NewGame();
    WriteSettings(c.line);
    game->Form_Load(folder.string());
    Check(c.expect);
  }
}

TEST_F(SettingsTest, DamagedFileStartsWithTheDesignSettings) {
  const std::string cases[] = {
      "",
      "2,#TRUE#",
      "3,#FALSE#,#MAYBE#",
      "3,True,False",
      "x,#FALSE#,#FALSE#",
      "3.5,#FALSE#,#FALSE#",
      "99999,#FALSE#,#FALSE#",
      ",#FALSE#,#FALSE#",
      std::string("3\0,#FALSE#,#FALSE#", 18),
      std::string(3 << 20, '7') + ",#FALSE#,#FALSE#",
      std::string(1 << 20, '\xff'),
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 40));
    NewGame();
    game->GameSpeed = 3;
    game->SoundOn = game->ShowTips = false;
    WriteSettings(bytes);
    game->Form_Load(folder.string());
    Check(kDesign);
  }
}

TEST_F(SettingsTest, MissingOrUnreadableFileStartsWithTheDesignSettings) {
  game->Form_Load(folder.string());
  Check(kDesign);

  NewGame();
  fs::create_directory(folder / "settings.dft");
  game->Form_Load(folder.string());
  Check(kDesign);
}

TEST_F(SettingsTest, ProgramFolderGivesAppPathAndStandingsPath) {
  WriteSettings("3,#FALSE#,#FALSE#\r\n");
  for (const std::string& given : {folder.string(), folder.string() + "/"}) {
    NewGame();
    game->Form_Load(given);
    EXPECT_EQ(game->AppPath, folder.string() + "/");
    EXPECT_EQ(game->StandingsPath, folder.string() + "/stnd.dat");
    EXPECT_EQ(game->GameSpeed, 3);  // found in that folder
  }
  game->Form_Load("/");
  EXPECT_EQ(game->AppPath, "/");
  EXPECT_EQ(game->StandingsPath, "/stnd.dat");
}

TEST_F(SettingsTest, SpeedItemsApplyTheSpeedTable) {
  struct Case {
    void (Game::*click)();
    Expect expect;
  };
  const Case cases[] = {
      {&Game::mnuFastSpeed_Click, {1, true, true, true, false, false, 350, 350, 800, 1000}},
      {&Game::mnuSlowSpeed_Click, {3, true, true, false, false, true, 550, 550, 1600, 1600}},
      {&Game::mnuMediumSpeed_Click, {2, true, true, false, true, false, 450, 450, 1200, 1200}},
      {&Game::mnuMediumSpeed_Click, {2, true, true, false, true, false, 450, 450, 1200, 1200}},
  };
  game->GameSpeed = 0;  // a value from the file that the menu then replaces
  for (const auto& c : cases) {
    // Not (game->*c.click)(): GCC 12's vptr check, under the sanitizers, sets
    // the fixture's address only on the virtual-call path and reads it on both.
    std::invoke(c.click, *game);
    Check(c.expect);
  }
}

TEST_F(SettingsTest, SpeedChangeKeepsTheRunningTimerRunning) {
  game->Enable(TimerId::BetFlop);
  game->mnuSlowSpeed_Click();
  EXPECT_TRUE(game->Timer(TimerId::BetFlop).Enabled);
  EXPECT_EQ(game->Timer(TimerId::BetFlop).Interval, 1600);
  EXPECT_EQ(game->EnabledTimerCount(), 1);
}

TEST_F(SettingsTest, ApplyGameSpeedIgnoresOtherValues) {
  game->mnuSlowSpeed_Click();
  for (int16_t speed : {0, 4, -1, 32767}) {
    game->GameSpeed = speed;
    game->ApplyGameSpeed();
    Check({speed, true, true, false, false, true, 550, 550, 1600, 1600});
  }
}

TEST_F(SettingsTest, SoundAndTipsToggleMarkAndSetting) {
  game->mnuSound_Click();
  EXPECT_FALSE(game->mnuSound.Checked);
  EXPECT_FALSE(game->SoundOn);
  game->mnuSound_Click();
  EXPECT_TRUE(game->mnuSound.Checked);
  EXPECT_TRUE(game->SoundOn);

  game->mnuTips_Click();
  EXPECT_FALSE(game->mnuTips.Checked);
  EXPECT_FALSE(game->ShowTips);
  game->mnuTips_Click();
  EXPECT_TRUE(game->mnuTips.Checked);
  EXPECT_TRUE(game->ShowTips);
}

}  // namespace
}  // namespace holdem
