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
  // Shown and active, so that the keyboard reaches it.
  static void ShowActive(QWidget& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
};

TEST_F(frmBetAmountTest, LayoutOfTheRaiseMode) {
  frmBetAmount dialog(PublicVariables(game), nullptr);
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
  frmBetAmount dialog(PublicVariables(game), nullptr);
  dialog.show();
  QTest::keyClicks(dialog.txtBetAmount(), "1a0-0 0");
  EXPECT_EQ(dialog.txtBetAmount()->text(), "1000");
  QTest::keyClick(dialog.txtBetAmount(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "Escape is swallowed";
  QTest::keyClick(dialog.txtBetAmount(), Qt::Key_Return);
  EXPECT_EQ(game.P1BetAmount, 1400);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(frmBetAmountTest, TabMovesTheFocusInTheTabOrder) {
  frmBetAmount dialog(PublicVariables(game), nullptr);
  ShowActive(dialog);
  const auto focused = [] {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  };
  EXPECT_EQ(focused(), "txtBetAmount");
  QTest::keyClicks(dialog.txtBetAmount(), "500");
  const QStringList order = {"cmdOK", "cmdCancel", "cmdBetMax", "txtBetAmount"};
  for (const QString& next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), next);
  }
  for (int i = order.size() - 2; i >= 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), order[i]);
  }
  EXPECT_EQ(dialog.txtBetAmount()->text(), "500") << "Tab types nothing";
  EXPECT_TRUE(dialog.isVisible());

  // Enter presses the button that has the focus.
  EXPECT_EQ(focused(), "cmdOK");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(game.P1BetAmount, 900);
}

TEST_F(frmBetAmountTest, AccessKeysPressTheirButtonsFromTheBox) {
  frmBetAmount dialog(PublicVariables(game), nullptr);
  ShowActive(dialog);
  // An access key presses its button as a click would, shown pressed for a moment.
  QTest::keyClick(dialog.txtBetAmount(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.txtBetAmount()->text() == "4600"; }));
  QTest::keyClick(dialog.txtBetAmount(), Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
  EXPECT_EQ(game.P1BetAmount, 5000);

  frmBetAmount again(PublicVariables(game), nullptr);
  ShowActive(again);
  game.P1BetAmount = 0;
  QTest::keyClick(again.txtBetAmount(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !again.isVisible(); }));
  EXPECT_EQ(game.P1BetAmount, 0);
}

TEST_F(frmBetAmountTest, PastedHugeNumberIsRefusedWithoutClosing) {
  frmBetAmount dialog(PublicVariables(game), nullptr);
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
  frmBetAmount dialog(PublicVariables(game), nullptr);
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>("cmdBetMax"), Qt::LeftButton);
  EXPECT_EQ(dialog.txtBetAmount()->text(), "4600");
  QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(game.P1BetAmount, 0);
}

}  // namespace holdem::testing
