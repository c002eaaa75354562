#include "table/BetAmount.h"

#include <gtest/gtest.h>

#include "FakeHost.h"

namespace holdem::testing {

class BetAmountTest : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};

  // bet mode when highBet is 0
  BetAmountDialog Open(int32_t bank, int32_t toCall, int32_t highBet, int16_t highIndex) {
    game.P1BetAmount = 0;
    game.P1Bank = bank;
    game.P1AmountToCall = toCall;
    game.HighBetValue = highBet;
    game.HighBetIndex = highIndex;
    return BetAmountDialog(PublicVariables(game));
  }

  void Type(BetAmountDialog& d, const std::string& keys) {
    for (char c : keys)
      if (d.txtBetAmount_KeyPress(c)) d.txtBetAmount += c;
  }

  std::string LastMessage() const { return host.msgBoxes.empty() ? "" : host.msgBoxes.back().text; }
};

TEST_F(BetAmountTest, BetModeChecksInOrder) {
  struct Case {
    const char* typed;
    const char* message;  // nullptr: accepted
    const char* boxAfter;
    int32_t result;
  } cases[] = {
      {"5000", nullptr, "5000", 5000},
      {"0500", nullptr, "0500", 500},
      {"5100", "You've only got $5,000.", "", 0},
      {"250", "You must bet in multiples of $100.", "250", 0},
      {"", "No bet entered", "", 0},
      {"000", "No bet entered", "", 0},
  };
  for (const auto& c : cases) {
    auto d = Open(5000, 0, 0, 0);
    EXPECT_EQ(d.Caption, "Enter Bet Amount");
    EXPECT_FALSE(d.ToCallVisible);
    EXPECT_EQ(d.lblMaxRaise, "Max Bet (All In):");
    EXPECT_EQ(d.lblMaxRaiseAmount, "$5,000");
    EXPECT_EQ(d.lblBetAmount, "How much do you want to bet?");
    host.msgBoxes.clear();
    d.txtBetAmount = c.typed;
    d.cmdOK_Click();
    EXPECT_EQ(d.Unloaded, c.message == nullptr) << c.typed;
    EXPECT_EQ(LastMessage(), c.message ? c.message : "") << c.typed;
    EXPECT_EQ(d.txtBetAmount, c.boxAfter) << c.typed;
    EXPECT_EQ(game.P1BetAmount, c.result) << c.typed;
  }
}

TEST_F(BetAmountTest, MessageBoxesCarryTheirTitlesAndIcons) {
  auto d = Open(5000, 0, 0, 0);
  for (const char* typed : {"", "250", "5100"}) {
    d.txtBetAmount = typed;
    d.cmdOK_Click();
  }
  ASSERT_EQ(host.msgBoxes.size(), 3u);
  EXPECT_EQ(host.msgBoxes[0].icon, MsgIcon::None);
  EXPECT_EQ(host.msgBoxes[0].title, "Vellmoor Texas Hold'em");
  EXPECT_EQ(host.msgBoxes[1].icon, MsgIcon::Information);
  EXPECT_EQ(host.msgBoxes[1].title, "Vellmoor Texas Hold'em");
  EXPECT_EQ(host.msgBoxes[2].title, "Bet Exceeds Your Chip Stack");
  for (const auto& box : host.msgBoxes) EXPECT_EQ(box.buttons, MsgButtons::OK);
}

TEST_F(BetAmountTest, RaiseModeAddsTheCall) {
  auto d = Open(5000, 400, 600, 5);
  EXPECT_EQ(d.Caption, "Enter Raise Amount");
  EXPECT_TRUE(d.ToCallVisible);
  EXPECT_EQ(d.lblToCall, "Amount to Call: ");
  EXPECT_EQ(d.lblToCallAmount, "$400");
  EXPECT_EQ(d.lblMaxRaise, "Max Raise (All In):");
  EXPECT_EQ(d.lblMaxRaiseAmount, "$4,600");
  EXPECT_EQ(d.lblBetAmount, "How much do you want to raise?");
  d.cmdBetMax_Click();
  EXPECT_EQ(d.txtBetAmount, "4600");
  d.cmdOK_Click();
  EXPECT_TRUE(d.Unloaded);
  EXPECT_EQ(game.P1BetAmount, 5000);

  auto over = Open(5000, 400, 600, 5);
  over.txtBetAmount = "4700";
  over.cmdOK_Click();
  EXPECT_EQ(LastMessage(), "You've only got $5,000.");
  EXPECT_EQ(over.txtBetAmount, "");
  EXPECT_FALSE(over.Unloaded);

  auto enter = Open(5000, 400, 600, 5);
  Type(enter, "1000\r");
  EXPECT_TRUE(enter.Unloaded);
  EXPECT_EQ(game.P1BetAmount, 1400);
}

TEST_F(BetAmountTest, KeyFilterPassesDigitsAndBackspaceOnly) {
  auto d = Open(5000, 0, 0, 0);
  for (char c : std::string("0123456789\b")) EXPECT_TRUE(d.txtBetAmount_KeyPress(c)) << int(c);
  for (char c : std::string("a-. ,$\x1b\t")) EXPECT_FALSE(d.txtBetAmount_KeyPress(c)) << int(c);
  Type(d, "1a-2. 00");
  EXPECT_EQ(d.txtBetAmount, "1200");
}

TEST_F(BetAmountTest, StackThatIsNotAMultipleOfAHundred) {
  auto d = Open(1250, 0, 0, 0);
  d.cmdBetMax_Click();
  EXPECT_EQ(d.txtBetAmount, "1250");
  d.cmdOK_Click();
  EXPECT_EQ(LastMessage(), "You must bet in multiples of $100.");
  d.txtBetAmount = "1200";
  d.cmdOK_Click();
  EXPECT_EQ(game.P1BetAmount, 1200);
}

TEST_F(BetAmountTest, PastedTextIsRefusedAndTheDialogStaysOpen) {
  struct Case {
    const char* pasted;
    const char* message;
  } cases[] = {
      {"99999999999", "You've only got $5,000."},
      {"2147483600", "You've only got $5,000."},  // fits alone, not with the call
      {"12.5", "No bet entered"},
      {"-500", "No bet entered"},
      {" 500", "No bet entered"},
  };
  for (const auto& c : cases) {
    auto d = Open(5000, 400, 600, 5);
    d.txtBetAmount = c.pasted;
    d.cmdOK_Click();
    EXPECT_FALSE(d.Unloaded) << c.pasted;
    EXPECT_EQ(LastMessage(), c.message) << c.pasted;
    EXPECT_EQ(game.P1BetAmount, 0);
  }
}

TEST_F(BetAmountTest, CancelLeavesNoAction) {
  auto d = Open(5000, 0, 0, 0);
  d.txtBetAmount = "500";
  d.cmdCancel_Click();
  EXPECT_TRUE(d.Unloaded);
  EXPECT_EQ(game.P1BetAmount, 0);
}

}  // namespace holdem::testing
