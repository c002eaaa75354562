#include "table/frmGameOver.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "FakeHost.h"

namespace holdem::testing {

class frmGameOverTest : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  Game game{host, rnd};
};

TEST_F(frmGameOverTest, LayoutAndPlace) {
  game.P1Finish = 113;
  frmGameOver dialog(PublicVariables(game), DealButton(game.cmdDeal), nullptr);
  EXPECT_EQ(dialog.size(), QSize(312, 133));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(64, 64, 64));

  auto* title = dialog.findChild<QLabel*>("Label1");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Game Over");
  EXPECT_EQ(title->geometry(), QRect(8, 24, 281, 41));
  EXPECT_TRUE(title->font().bold() && title->font().italic());

  auto* finished = dialog.findChild<QLabel*>("lblFinished");
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->text(), "You Finished 113th");
  EXPECT_EQ(finished->y(), 72);
  EXPECT_NEAR(finished->geometry().center().x(), 32 + 236 / 2, 1);

  auto* close = dialog.findChild<QLabel*>("lblClose");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "[CLOSE]");
  EXPECT_EQ(close->pos(), QPoint(264, 112));
  EXPECT_LE(close->geometry().right(), 312);
}

TEST_F(frmGameOverTest, CloseLabelHidesTheDealButton) {
  game.P1Finish = 2;
  game.cmdDeal.Visible = true;
  frmGameOver dialog(PublicVariables(game), DealButton(game.cmdDeal), nullptr);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "only the label closes it";
  QTest::mouseClick(dialog.findChild<QLabel*>("lblClose"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(game.cmdDeal.Visible);
}

}  // namespace holdem::testing
