#include "shell/Tips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempFolder.h"
#include "table/Game.h"

namespace holdem {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(SplitTips, EveryLineIsATip) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines tips;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"CR LF", "Fold more.\r\nBet less.\r\n", {"Fold more.", "Bet less."}},
      {"no end on the last line", "one\r\ntwo", {"one", "two"}},
      {"LF only", "one\ntwo\n", {"one", "two"}},
      {"lone CR", "one\rtwo", {"one", "two"}},
      {"blank lines", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
      {"only a line end", "\r\n", {""}},
      {"Windows-1252",
       "caf\xe9 \x80"
       "5\x93q\x94\r\n",
       {"caf\u00e9 \u20ac5\u201cq\u201d"}},
      {"blanks kept", "  spaced  \r\n", {"  spaced  "}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTips(c.bytes), c.tips) << c.name;
}

TEST(MissingTipsText, ExplainsHowToMakeTheFile) {
  EXPECT_EQ(MissingTipsText(),
            "That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
            "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same directory "
            "as the application. ");
}

class TipsTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom rnd;
  Game game{host, rnd};
  const testing::TempFolder temp{"holdem_tips"};
  const fs::path folder = temp.Path();
  TipOfTheDay tips{PublicVariables(game), TipsMenuItem(game.mnuTips), rnd, temp.AppPath()};

  void SetUp() override { game.AppPath = temp.AppPath(); }

  std::string TipFile() const { return (folder / kTipFileName).string(); }
  void WriteTips(const std::string& bytes) { testing::Spit(TipFile(), bytes); }
};

TEST_F(TipsTest, OneLineFileShowsThatLineAtLoadAndAfterEveryNextTip) {
  WriteTips("Click the pot to see who put in what.");
  rnd.Push({0.0f, 0.5f, 0.99999994f});
  tips.Form_Load();
  EXPECT_EQ(rnd.reseeds, 1);
  EXPECT_EQ(tips.Tips, Lines{"Click the pot to see who put in what."});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tips.CurrentTip, 1);
    EXPECT_EQ(tips.lblTipText, "Click the pot to see who put in what.");
    if (i < 2) tips.cmdNextTip_Click();
  }
}

TEST_F(TipsTest, EveryTipIsDrawnEquallyFromTheWholeRange) {
  WriteTips("t1\r\nt2\r\nt3\r\nt4\r\nt5\r\n");
  rnd.Push(0.0f);
  ASSERT_TRUE(tips.LoadTips(TipFile()));
  EXPECT_EQ(tips.CurrentTip, 1);
  struct Case {
    float r;
    int32_t tip;
  };
  const Case cases[] = {{0.1999f, 1}, {0.2f, 2},        {0.5f, 3}, {0.7999f, 4},
                        {0.8f, 5},    {0.99999994f, 5}, {0.6f, 4}};
  for (const Case& c : cases) {
    rnd.Push(c.r);
    tips.cmdNextTip_Click();
    EXPECT_EQ(tips.CurrentTip, c.tip) << c.r;
    EXPECT_EQ(tips.lblTipText, "t" + std::to_string(c.tip)) << c.r;
  }
}

TEST_F(TipsTest, BlankLinesAreTipsThatShowNothing) {
  WriteTips("first\n\nthird\n");
  rnd.Push({0.0f, 0.5f});
  tips.Form_Load();
  EXPECT_EQ(tips.Tips, (Lines{"first", "", "third"}));
  EXPECT_EQ(tips.lblTipText, "first");
  tips.cmdNextTip_Click();
  EXPECT_EQ(tips.CurrentTip, 2);
  EXPECT_EQ(tips.lblTipText, "");
}

TEST_F(TipsTest, NoFileExplainsHowToMakeOneAndNextTipDoesNothingVisible) {
  for (const bool folderInItsPlace : {false, true}) {
    if (folderInItsPlace) fs::create_directory(TipFile());
    TipOfTheDay fresh(PublicVariables(game), TipsMenuItem(game.mnuTips), rnd, game.AppPath);
    fresh.Form_Load();
    EXPECT_TRUE(fresh.Tips.empty());
    EXPECT_EQ(fresh.lblTipText, MissingTipsText());
    rnd.Push(0.7f);
    fresh.cmdNextTip_Click();
    EXPECT_EQ(fresh.CurrentTip, 1);
    EXPECT_EQ(fresh.lblTipText, MissingTipsText());
  }
  EXPECT_FALSE(tips.LoadTips(""));
}

TEST_F(TipsTest, EmptyFileIsReadAndLeavesTheLabelEmpty) {
  WriteTips("");
  rnd.Push(0.3f);
  tips.Form_Load();
  EXPECT_TRUE(tips.Tips.empty());
  EXPECT_EQ(tips.CurrentTip, 1);
  EXPECT_EQ(tips.lblTipText, "");
}

TEST_F(TipsTest, HugeFileIsReadUpToItsLastWholeLineWithinTheLimit) {
  const std::string line = "0123456\r\n";  // the limit falls inside a line
  const std::size_t whole = kMaxTipsFileBytes / line.size();
  std::string bytes;
  for (std::size_t i = 0; i < whole + 100; ++i) bytes += line;
  WriteTips(bytes);
  rnd.Push(0.0f);
  ASSERT_TRUE(tips.LoadTips(TipFile()));
  EXPECT_EQ(tips.Tips.size(), whole);
  EXPECT_EQ(tips.Tips.back(), "0123456");
}

TEST_F(TipsTest, TheCheckBoxSetsTheSettingAndTheMenuAtOnce) {
  rnd.Push(0.0f);
  WriteTips("tip\r\n");
  tips.Form_Load();
  EXPECT_TRUE(game.ShowTips);
  EXPECT_TRUE(game.mnuTips.Checked);
  for (const bool checked : {false, true, false}) {
    tips.chkLoadTipsAtStartup = checked;
    tips.chkLoadTipsAtStartup_Click();
    EXPECT_EQ(game.ShowTips, checked);
    EXPECT_EQ(game.mnuTips.Checked, checked);
  }
  tips.cmdOK_Click();
  EXPECT_TRUE(tips.Unloaded);
}

}  // namespace
}  // namespace holdem
