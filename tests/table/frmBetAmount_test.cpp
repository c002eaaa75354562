#include "table/frmBetAmount.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "FakeHost.h"

namespace holdem::testing {

class frmBetAmountTest : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};

  void SetUp() override {
    game.P1Bank = 5000;
    game.P1AmountToCall = 400;
    game.HighBetValue = 600;
    game.HighBetIndex = 5;
  }
};

TEST_F(frmBetAmountTest, LayoutOfTheRaiseMode) {
  frmBetAmount dialog(game, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Enter Raise Amount");
  EXPECT_EQ(dialog.size(), QSize(280, 169));
  const std::pair<const char*, QRect> controls[] = {
      {"txtBetAmount", QRect(104, 96, 65, 19)},
      {"cmdBetMax", QRect(184, 96, 57, 25)},
      {"cmdOK", QRect(88, 136, 57, 25)},
      {"cmdCancel", QRect(160, 136, 57, 25)},
  };
  for (const auto& [name, rect] : controls) {
    auto* w = dialog.findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->geometry(), rect) << name;
  }
  EXPECT_EQ(dialog.findChild<QLabel*>("lblMaxRaiseAmount")->text(), "$4,600");
  EXPECT_EQ(dialog.findChild<QLabel*>("lblMaxRaiseAmount")->pos(), QPoint(136, 40));
  EXPECT_EQ(dialog.findChild<QPushButton*>("cmdBetMax")->text(), "&Bet Max");
}

TEST_F(frmBetAmountTest, TypingFiltersKeysAndEnterAccepts) {
  frmBetAmount dialog(game, nullptr);
  dialog.show();
  QTest::keyClicks(dialog.txtBetAmount(), "1a0-0 0");
  EXPECT_EQ(dialog.txtBetAmount()->text(), "1000");
  QTest::keyClick(dialog.txtBetAmount(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "Escape is swallowed";
  QTest::keyClick(dialog.txtBetAmount(), Qt::Key_Return);
  EXPECT_EQ(game.P1BetAmount, 1400);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(frmBetAmountTest, PastedHugeNumberIsRefusedWithoutClosing) {
  frmBetAmount dialog(game, nullptr);
  dialog.show();
  QApplication::clipboard()->setText("99999999999");
  dialog.txtBetAmount()->paste();
  if (dialog.txtBetAmount()->text().isEmpty()) dialog.txtBetAmount()->setText("99999999999");
  QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_FALSE(host.msgBoxes.empty());
  EXPECT_EQ(host.msgBoxes.back().text, "You've only got $5,000.");
  EXPECT_EQ(dialog.txtBetAmount()->text(), "");
}

TEST_F(frmBetAmountTest, BetMaxFillsAndCancelCloses) {
  frmBetAmount dialog(game, nullptr);
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>("cmdBetMax"), Qt::LeftButton);
  EXPECT_EQ(dialog.txtBetAmount()->text(), "4600");
  QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(game.P1BetAmount, 0);
}

}  // namespace holdem::testing
