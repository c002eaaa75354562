#include "table/frmPotBreakdown.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "FakeHost.h"

namespace holdem::testing {

class frmPotBreakdownTest : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};

  void SetUp() override {
    const char* names[] = {"", "Alice", "Bo", "Christopher", "D", "Ed", "Fay", "Gus", "Empty Seat"};
    for (int k = 1; k <= 8; ++k) game.PName[k] = names[k];
    game.PBetTotal = {0, 1200, 400, 0, 25000, 400, 0, 100, 0};
    game.T1Pot = 27100;
  }
  QLabel* Label(const char* name, QWidget& w) { return w.findChild<QLabel*>(name); }
};

TEST_F(frmPotBreakdownTest, ListsEverySeatAndTheTotal) {
  frmPotBreakdown dialog(game, nullptr);
  EXPECT_EQ(dialog.size(), QSize(256, 223));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  for (int k = 1; k <= 8; ++k) {
    const QByteArray name = "lblName" + QByteArray::number(k);
    const QByteArray amount = "lblInPot" + QByteArray::number(k);
    ASSERT_NE(Label(name, dialog), nullptr) << k;
    EXPECT_EQ(Label(name, dialog)->text().toStdString(), game.PName[k]);
    EXPECT_EQ(Label(amount, dialog)->pos(), QPoint(136, 32 + 16 * (k - 1)));
    // Names are right-aligned against the amounts.
    EXPECT_EQ(Label(name, dialog)->geometry().right() + 1, 132) << k;
    EXPECT_EQ(Label(name, dialog)->y(), 32 + 16 * (k - 1));
  }
  EXPECT_EQ(Label("lblInPot1", dialog)->text(), "$1,200");
  EXPECT_EQ(Label("lblInPot3", dialog)->text(), "$0");
  EXPECT_EQ(Label("lblInPot4", dialog)->text(), "$25,000");
  EXPECT_EQ(Label("lblName9", dialog)->text(), "Total:");
  EXPECT_EQ(Label("lblInPot9", dialog)->text(), "$27,100");
  EXPECT_EQ(Label("lblInPot9", dialog)->pos(), QPoint(136, 168));
  EXPECT_EQ(Label("lblName10", dialog)->text(), "Pot Breakdown");
  EXPECT_EQ(Label("lblName10", dialog)->y(), 8);
  EXPECT_EQ(dialog.findChild<QFrame*>("Line2")->geometry(), QRect(56, 29, 145, 1));
  EXPECT_EQ(dialog.findChild<QFrame*>("Line1")->geometry(), QRect(56, 163, 145, 1));
  EXPECT_EQ(Label("lblClose", dialog)->text(), "[Close]");
  EXPECT_EQ(Label("lblClose", dialog)->pos(), QPoint(202, 200));
}

TEST_F(frmPotBreakdownTest, CloseLabelClosesIt) {
  frmPotBreakdown dialog(game, nullptr);
  dialog.show();
  QTest::mouseClick(Label("lblInPot9", dialog), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  QTest::mouseClick(Label("lblClose", dialog), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace holdem::testing
