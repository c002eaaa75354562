#include "shell/frmSplash.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "ModalWindows.h"
#include "TempFolder.h"
#include "shell/frmTip.h"
#include "table/Random.h"
#include "table/frmMain.h"

namespace holdem {
namespace {

class frmSplashTest : public ::testing::Test {
 protected:
  SeededRandom rnd{5};
  frmMain w{rnd};
  Game& game = w.game();
  testing::ModalWindows modal;

  // What the table window hands the splash and the tip window.
  TipInputs Inputs() {
    return {PublicVariables(game), TipsMenuItem(game.mnuTips), game.rnd, game.AppPath};
  }

  void SetUp() override { w.show(); }

  // A splash over the table whose timer ticks only when a test wants it to.
  std::unique_ptr<frmSplash> NewSplash() {
    auto splash = std::make_unique<frmSplash>(Inputs(), &w, [this] { w.Sync(); });
    splash->timerSplash().setInterval(60000);
    return splash;
  }
  QWidget* Frame1(frmSplash& s) { return s.findChild<QWidget*>("Frame1"); }
};

TEST_F(frmSplashTest, ControlsSitAtTheirPlacesOnTheDarkBluePanel) {
  auto splash = NewSplash();
  frmSplash& s = *splash;
  EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));
  QWidget* frame = Frame1(s);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->size(), QSize(398, 276));
  EXPECT_EQ(frame->mapTo(&s, QPoint(0, 0)), QPoint(1, 1));
  EXPECT_EQ(s.size(), QSize(400, 278));  // the client area and a thin border
  EXPECT_EQ(frame->grab().toImage().pixelColor(300, 140), QColor(0, 0, 128));

  struct Case {
    const char* name;
    QPoint at;
    QString text;
  };
  const Case cases[] = {
      {"Picture1", {16, 8}, ""},
      {"lblCompanyProduct", {160, 24}, "Vellmoor"},
      {"lblProductName", {144, 64}, "Texas Hold'em"},
      {"Label1", {168, 104}, "TOURNAMENT EDITION"},
      {"Image1", {104, 144}, ""},
      {"Image2", {120, 144}, ""},
      {"Image3", {136, 144}, ""},
      {"Image4", {152, 144}, ""},
      {"lblPlatform", {294, 168}, "For Windows"},
      {"lblVersion", {307, 188}, "Version 1.0"},
  };
  for (const Case& c : cases) {
    auto* label = frame->findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->pos(), c.at) << c.name;
    EXPECT_EQ(label->text(), c.text) << c.name;
  }
  EXPECT_EQ(frame->findChild<QLabel*>("Picture1")->size(), QSize(109, 108));
  EXPECT_EQ(frame->findChild<QLabel*>("Image4")->size(), QSize(71, 96));
  // Later kings lie over the earlier ones.
  EXPECT_EQ(frame->childAt(150, 200)->objectName(), "Image3");
  const QFont title = frame->findChild<QLabel*>("lblCompanyProduct")->font();
  EXPECT_EQ(title.pixelSize(), 32);
  EXPECT_TRUE(title.italic());

  // Every text is whole inside the panel, the maker's name included.
  auto* company = frame->findChild<QLabel*>("lblCompany");
  EXPECT_EQ(company->text(), "Quenmarrow Software");
  EXPECT_EQ(company->y(), 255);
  EXPECT_LE(company->x(), 264);
  for (QLabel* label : frame->findChildren<QLabel*>())
    EXPECT_TRUE(frame->rect().contains(label->geometry())) << label->objectName().toStdString();

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((s.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(frmSplashTest, ClosesByItselfOnTheSecondTickAndNeverOnTheFirst) {
  game.ShowTips = false;
  {
    frmSplash fresh(Inputs(), &w, [] {});
    EXPECT_EQ(fresh.timerSplash().interval(), 1200);  // so it closes after 2.4 s
  }
  auto splash = NewSplash();
  splash->timerSplash().setInterval(30);
  QSignalSpy ticks(&splash->timerSplash(), &QTimer::timeout);
  bool shownOnFirstTick = false;
  QObject::connect(&splash->timerSplash(), &QTimer::timeout, [&] {
    if (ticks.count() == 1) shownOnFirstTick = splash->isVisible();
  });
  splash->Form_Load();
  EXPECT_TRUE(shownOnFirstTick);
  EXPECT_EQ(ticks.count(), 2);
  EXPECT_TRUE(splash->isHidden());
  EXPECT_FALSE(splash->timerSplash().isActive());
  EXPECT_EQ(splash->Model().SplashTicks, 0);
  EXPECT_EQ(splash->findChild<QLabel*>("lblVersion")->text(), "Version 1.1");
}

TEST_F(frmSplashTest, KeysThatTypeACharacterDismissIt) {
  game.ShowTips = false;
  struct Case {
    const char* name;
    Qt::Key key;
    bool dismisses;
  };
  const Case cases[] = {
      {"letter", Qt::Key_Q, true},         {"space", Qt::Key_Space, true},
      {"enter", Qt::Key_Return, true},     {"escape", Qt::Key_Escape, true},
      {"left arrow", Qt::Key_Left, false}, {"down arrow", Qt::Key_Down, false},
      {"F1", Qt::Key_F1, false},           {"F10", Qt::Key_F10, false},
      {"shift", Qt::Key_Shift, false},
  };
  for (const Case& c : cases) {
    auto splash = NewSplash();
    bool dismissed = false;
    modal.WhenModal([&](QWidget* window) {
      QTest::keyClick(window, c.key);
      dismissed = splash->Model().Dismissed;
      if (!dismissed) QTest::keyClick(window, Qt::Key_X);
    });
    splash->Form_Load();
    EXPECT_EQ(dismissed, c.dismisses) << c.name;
    EXPECT_TRUE(splash->isHidden()) << c.name;
    EXPECT_FALSE(splash->timerSplash().isActive()) << c.name;
  }
}

TEST_F(frmSplashTest, OnlyAClickOnThePanelItselfDismissesIt) {
  game.ShowTips = false;
  auto splash = NewSplash();
  QWidget* frame = Frame1(*splash);
  std::vector<bool> dismissed;
  modal.WhenModal([&](QWidget*) {
    for (const char* name : {"Picture1", "lblProductName", "Image2", "lblCompany"}) {
      QTest::mouseClick(frame->findChild<QLabel*>(name), Qt::LeftButton);
      dismissed.push_back(splash->Model().Dismissed);
    }
    QTest::mouseClick(frame, Qt::RightButton, {}, QPoint(40, 200));
    dismissed.push_back(splash->Model().Dismissed);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(40, 200));
    dismissed.push_back(splash->Model().Dismissed);
  });
  splash->Form_Load();
  EXPECT_EQ(dismissed, (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_TRUE(splash->isHidden());
}

TEST_F(frmSplashTest, AKeyLeavesTheSplashLoadedAndClosingItUnloadsIt) {
  game.ShowTips = false;
  modal.WhenModal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Space); });
  frmSplash::Load(Inputs(), &w, {});
  QPointer<frmSplash> kept = w.findChild<frmSplash*>();
  ASSERT_FALSE(kept.isNull());
  EXPECT_TRUE(kept->isHidden());
  delete kept.data();

  modal.WhenModal([](QWidget* window) { window->close(); });
  frmSplash::Load(Inputs(), &w, {});
  EXPECT_EQ(w.findChild<frmSplash*>(), nullptr);
}

TEST_F(frmSplashTest, TheTipWindowComesAfterTheSplashWhenTipsAreOn) {
  for (const bool tips : {true, false}) {
    game.ShowTips = tips;
    QString afterKey;
    bool mainEnabled = false;
    modal.WhenModal([&](QWidget* splash) {
      if (tips) {
        modal.WhenModal([&](QWidget* tip) {
          afterKey = tip ? tip->objectName() : "";
          mainEnabled = w.isEnabled() && w.isVisible();
          if (tip) tip->close();
        });
      }
      QTest::keyClick(splash, Qt::Key_Return);
      if (!tips && QApplication::activeModalWidget()) afterKey = "a modal window";
    });
    frmSplash::Load(Inputs(), &w, {});
    EXPECT_EQ(afterKey, tips ? "frmTip" : "") << tips;
    EXPECT_TRUE(mainEnabled || !tips);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(frmMainStartUp, EndsWhenTheSplashHasClosed) {
  const testing::TempFolder folder{"holdem_startup"};
  testing::Spit(folder / "settings.dft", "3,#FALSE#,#FALSE#\r\n");
  SeededRandom rnd{1};
  frmMain w{rnd};
  testing::ModalWindows modal;
  QString shown;
  bool mainShown = false;
  modal.WhenModal([&](QWidget* splash) {
    shown = splash ? splash->objectName() : "";
    mainShown = w.isVisible();
    QTest::keyClick(splash, Qt::Key_A);
  });
  w.Form_Load(folder.Path().string());
  EXPECT_EQ(shown, "frmSplash");
  EXPECT_TRUE(mainShown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.menuBar()->findChild<QAction*>("mnuTips")->isChecked());
}

// The tip window at start-up reads the program folder's tips, and its check
// box clears the table's Tip of the Day menu item.
TEST(frmMainStartUp, TheTipWindowReadsTheProgramFolderAndSetsTheTipsMenuItem) {
  const testing::TempFolder folder{"holdem_startup_tips"};
  testing::Spit(folder / "settings.dft", "3,#FALSE#,#TRUE#\r\n");
  testing::Spit(folder / kTipFileName, "The only tip\r\n");
  SeededRandom rnd{1};
  frmMain w{rnd};
  testing::ModalWindows modal;
  QString tipText;
  modal.WhenModal([&](QWidget* splash) {
    modal.WhenModal([&](QWidget* tip) {
      if (!tip) return;
      tipText = tip->findChild<QLabel*>("lblTipText")->text();
      tip->findChild<QCheckBox*>("chkLoadTipsAtStartup")->click();
      tip->close();
    });
    QTest::keyClick(splash, Qt::Key_A);
  });
  w.Form_Load(folder.Path().string());
  EXPECT_EQ(tipText, "The only tip");
  EXPECT_FALSE(w.game().ShowTips);
  EXPECT_FALSE(w.menuBar()->findChild<QAction*>("mnuTips")->isChecked());
}

}  // namespace
}  // namespace holdem
