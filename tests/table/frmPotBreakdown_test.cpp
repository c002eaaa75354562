#include "table/frmPotBreakdown.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "FakeHost.h"
#include "LiteralText.h"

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
  // Where the names end: the right edge of the design text "Player 0:" at x 72.
  static int NameRight(const QLabel* like) {
    QLabel design("Player 0:");
    design.setFont(like->font());
    return 72 + design.sizeHint().width();
  }
};

TEST_F(frmPotBreakdownTest, ListsEverySeatAndTheTotal) {
  frmPotBreakdown dialog(PublicVariables(game), nullptr);
  EXPECT_EQ(dialog.size(), QSize(256, 223));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  for (int k = 1; k <= 8; ++k) {
    const QByteArray name = "lblName" + QByteArray::number(k);
    const QByteArray amount = "lblInPot" + QByteArray::number(k);
    ASSERT_NE(Label(name, dialog), nullptr) << k;
    EXPECT_EQ(Label(name, dialog)->text().toStdString(), game.PName[k]);
    EXPECT_EQ(Label(amount, dialog)->pos(), QPoint(136, 32 + 16 * (k - 1)));
    // Names are right-aligned where the design text ends, before the amounts.
    EXPECT_EQ(Label(name, dialog)->geometry().right() + 1, NameRight(Label(name, dialog))) << k;
    EXPECT_LT(NameRight(Label(name, dialog)), 136);
    EXPECT_EQ(Label(name, dialog)->y(), 32 + 16 * (k - 1));
  }
  EXPECT_EQ(Label("lblInPot1", dialog)->text(), "$1,200");
  EXPECT_EQ(Label("lblInPot3", dialog)->text(), "$0");
  EXPECT_EQ(Label("lblInPot4", dialog)->text(), "$25,000");
  EXPECT_EQ(Label("lblName9", dialog)->text(), "Total:");
  EXPECT_EQ(Label("lblName9", dialog)->pos(), QPoint(90, 168));
  EXPECT_EQ(Label("lblInPot9", dialog)->text(), "$27,100");
  EXPECT_EQ(Label("lblInPot9", dialog)->pos(), QPoint(136, 168));
  EXPECT_EQ(Label("lblName10", dialog)->text(), "Pot Breakdown");
  EXPECT_EQ(Label("lblName10", dialog)->y(), 8);
  EXPECT_EQ(dialog.findChild<QFrame*>("Line2")->geometry(), QRect(56, 29, 145, 1));
  EXPECT_EQ(dialog.findChild<QFrame*>("Line1")->geometry(), QRect(56, 163, 145, 1));
  EXPECT_EQ(Label("lblClose", dialog)->text(), "[Close]");
  EXPECT_EQ(Label("lblClose", dialog)->pos(), QPoint(202, 200));
}

TEST_F(frmPotBreakdownTest, LongAndMarkedUpNamesStayReadableInTheWindow) {
  game.PName[1] = "Maximilian Alexander Fitzgerald-Worthington the Third";
  game.PName[2] = "<u>Zed</u>";
  game.PName[3] = "<font size=40>Big</font><br>Two lines";
  frmPotBreakdown dialog(PublicVariables(game), nullptr);
  for (const char* name : {"lblName1", "lblName2", "lblName3"}) {
    QLabel* label = Label(name, dialog);
    SCOPED_TRACE(name);
    ExpectLiteral(label);
    EXPECT_GE(label->x(), 0);
    EXPECT_EQ(label->geometry().right() + 1, NameRight(label));
    EXPECT_EQ(label->height(), Label("lblName4", dialog)->height());
  }
  // Cut short at the window's left edge, its beginning still read.
  const QString shown = Label("lblName1", dialog)->text();
  EXPECT_TRUE(shown.startsWith("Maximilian")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_EQ(Label("lblName1", dialog)->x(), 0);
  EXPECT_EQ(Label("lblName2", dialog)->text(), "<u>Zed</u>");
}

TEST_F(frmPotBreakdownTest, CloseLabelClosesIt) {
  frmPotBreakdown dialog(PublicVariables(game), nullptr);
  dialog.show();
  QTest::mouseClick(Label("lblInPot9", dialog), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  QTest::mouseClick(Label("lblClose", dialog), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace holdem::testing
