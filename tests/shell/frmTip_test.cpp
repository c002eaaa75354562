#include "shell/frmTip.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "ModalWindows.h"
#include "table/Random.h"
#include "table/frmMain.h"

namespace holdem {
namespace {

class frmTipTest : public ::testing::Test {
 protected:
  SeededRandom rnd{9};
  frmMain w{rnd};
  Game& game = w.game();
  testing::ModalWindows modal;

  // What the table window hands the splash and the tip window.
  TipInputs Inputs() {
    return {PublicVariables(game), TipsMenuItem(game.mnuTips), game.rnd, game.AppPath};
  }

  void SetUp() override {
    game.AppPath = std::string(HOLDEM_SOURCE_DIR) + "/data/";
    w.show();
  }
  std::unique_ptr<frmTip> NewTip() {
    return std::make_unique<frmTip>(Inputs(), &w, [this] { w.Sync(); });
  }
  QAction* mnuTips() { return w.menuBar()->findChild<QAction*>("mnuTips"); }
};

TEST_F(frmTipTest, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
  auto tip = NewTip();
  EXPECT_EQ(tip->windowTitle(), "Tip of the Day");
  EXPECT_EQ(tip->size(), QSize(361, 180));
  const Qt::WindowFlags flags = tip->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_NE(tip->minimumSize(), tip->maximumSize());

  struct Case {
    const char* name;
    QRect geometry;
    QString text;
  };
  const Case cases[] = {
      {"Picture1", {8, 8, 249, 149}, ""},
      {"cmdOK", {272, 8, 81, 25}, "OK"},
      {"cmdNextTip", {272, 40, 81, 25}, "&Next Tip"},
      {"chkLoadTipsAtStartup", {8, 160, 137, 21}, "&Show Tips at Startup"},
  };
  tip->resize(520, 300);
  for (const Case& c : cases) {
    auto* control = tip->findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    auto* button = qobject_cast<QAbstractButton*>(control);
    EXPECT_EQ(button ? button->text() : "", c.text) << c.name;
  }
  EXPECT_EQ(tip->findChild<QLabel*>("lblTipText")->geometry(), QRect(12, 56, 217, 77));
  auto* label1 = tip->findChild<QLabel*>("Label1");
  EXPECT_EQ(label1->text(), "Did you know...");
  EXPECT_EQ(label1->pos(), QPoint(36, 12));
  EXPECT_TRUE(tip->findChild<QPushButton*>("cmdOK")->isDefault());
  EXPECT_TRUE(tip->findChild<QCheckBox*>("chkLoadTipsAtStartup")->isChecked());
}

TEST_F(frmTipTest, ShowsATipFromTheFileAndAnotherOnNextTip) {
  auto tip = NewTip();
  auto* text = tip->findChild<QLabel*>("lblTipText");
  const std::vector<std::string>& tips = tip->Model().Tips;
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(text->text().toStdString(), tips[tip->Model().CurrentTip - 1]);
  EXPECT_EQ(text->geometry(), QRect(12, 56, 217, 77));
  for (int i = 0; i < 5; ++i) {
    tip->findChild<QPushButton*>("cmdNextTip")->click();
    EXPECT_EQ(text->text().toStdString(), tips[tip->Model().CurrentTip - 1]);
  }
}

// The shipped tips: plain ASCII lines ended by CR LF, each whole in the box.
TEST_F(frmTipTest, EveryShippedTipFitsItsBox) {
  QFile file(QString(HOLDEM_SOURCE_DIR) + "/data/TIPOFDAY.TXT");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  QList<QByteArray> lines = bytes.split('\n');
  lines.removeLast();
  EXPECT_GE(lines.size(), 15);
  EXPECT_LE(lines.size(), 25);
  auto tip = NewTip();
  auto* text = tip->findChild<QLabel*>("lblTipText");
  for (const QByteArray& line : lines) {
    ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
    const QByteArray tipText = line.chopped(1);
    EXPECT_FALSE(tipText.isEmpty());
    for (char c : tipText) EXPECT_TRUE(c >= 32 && c < 127) << tipText.toStdString();
    text->setText(QString::fromLatin1(tipText));
    EXPECT_LE(text->heightForWidth(217), 77) << tipText.toStdString();
  }
}

TEST_F(frmTipTest, WithoutATipsFileTheExplanationIsReadWhole) {
  game.AppPath = "/nonexistent/";
  auto tip = NewTip();
  auto* text = tip->findChild<QLabel*>("lblTipText");
  EXPECT_EQ(text->text().toStdString(), MissingTipsText());
  EXPECT_LE(text->heightForWidth(text->width()), text->height());
  EXPECT_LE(text->geometry().bottom(), text->parentWidget()->height());
}

TEST_F(frmTipTest, TheCheckBoxSetsTheMenuItemAtOnce) {
  auto tip = NewTip();
  auto* box = tip->findChild<QCheckBox*>("chkLoadTipsAtStartup");
  EXPECT_TRUE(mnuTips()->isChecked());
  for (const bool checked : {false, true}) {
    box->click();
    EXPECT_EQ(box->isChecked(), checked);
    EXPECT_EQ(game.ShowTips, checked);
    EXPECT_EQ(mnuTips()->isChecked(), checked);
  }
}

TEST_F(frmTipTest, OkEnterEscapeAndTheCloseBoxUnloadIt) {
  const std::vector<std::function<void(QWidget*)>> ways = {
      [](QWidget* t) { t->findChild<QPushButton*>("cmdOK")->click(); },
      [](QWidget* t) { QTest::keyClick(t, Qt::Key_Return); },
      [](QWidget* t) { QTest::keyClick(t, Qt::Key_Escape); },
      [](QWidget* t) { t->close(); },
  };
  for (const auto& way : ways) {
    QString shown;
    modal.WhenModal([&](QWidget* tip) {
      shown = tip ? tip->objectName() : "";
      if (tip) way(tip);
    });
    frmTip::ShowModal(Inputs(), &w, {});
    EXPECT_EQ(shown, "frmTip");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w.findChild<frmTip*>(), nullptr);
  }
  EXPECT_TRUE(game.ShowTips);
}

}  // namespace
}  // namespace holdem
