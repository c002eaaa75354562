#include "shell/frmHelp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ModalWindows.h"
#include "shell/frmAbout.h"
#include "shell/frmRules.h"
#include "table/Random.h"
#include "table/frmMain.h"

namespace holdem {
namespace {

using art::Page;

class frmHelpTest : public ::testing::Test {
 protected:
  SeededRandom rnd{2};
  frmMain w{rnd};
  testing::ModalWindows modal;

  // The page the viewer shows and whether Previous and Next are enabled.
  struct ViewerState {
    Page page;
    bool previous, next;
    bool operator==(const ViewerState&) const = default;
  };
  static ViewerState State(QWidget* viewer, const char* pageBox, Page page1, Page page2) {
    const qint64 shown = viewer->findChild<QLabel*>(pageBox)->pixmap().cacheKey();
    EXPECT_TRUE(shown == art::PagePicture(page1).cacheKey() ||
                shown == art::PagePicture(page2).cacheKey());
    return {shown == art::PagePicture(page1).cacheKey() ? page1 : page2,
            viewer->findChild<QPushButton*>("cmdPrevious")->isEnabled(),
            viewer->findChild<QPushButton*>("cmdNext")->isEnabled()};
  }
  static void Click(QWidget* viewer, const char* button) {
    viewer->findChild<QPushButton*>(button)->click();
  }
};

TEST_F(frmHelpTest, BothViewersHaveTheirDesign) {
  struct Case {
    const char* caption;
    QSize client;
    const char* pageBox;
    QRect pageBoxAt;
    int buttonTop, previousLeft;
    Page page1;
  };
  const Case cases[] = {
      {"Help", {419, 525}, "picHelp", {8, 8, 401, 473}, 496, 176, Page::Help1},
      {"Rules of the Game - Texas Hold'em",
       {434, 465},
       "PicRules",
       {8, 8, 417, 417},
       432,
       184,
       Page::Rules1},
  };
  frmHelp help(&w);
  frmRules rules(&w);
  const frmPageViewer* viewers[] = {&help, &rules};
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    const frmPageViewer& v = *viewers[i];
    EXPECT_EQ(v.windowTitle(), c.caption);
    EXPECT_EQ(v.size(), c.client) << c.caption;
    EXPECT_EQ(v.minimumSize(), v.maximumSize()) << c.caption;
    EXPECT_FALSE(v.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << c.caption;
    EXPECT_FALSE(v.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << c.caption;
    EXPECT_EQ(v.palette().color(QPalette::Window), QColor(Qt::white)) << c.caption;
    auto* box = v.findChild<QLabel*>(c.pageBox);
    ASSERT_NE(box, nullptr) << c.caption;
    EXPECT_EQ(box->geometry(), c.pageBoxAt) << c.caption;
    EXPECT_EQ(box->pixmap().cacheKey(), art::PagePicture(c.page1).cacheKey()) << c.caption;
    const char* buttons[] = {"cmdPrevious", "cmdNext", "cmdClose"};
    const char* captions[] = {"&Previous", "&Next", "&Close"};
    for (int b = 0; b < 3; ++b) {
      auto* button = v.findChild<QPushButton*>(buttons[b]);
      EXPECT_EQ(button->geometry(), QRect(c.previousLeft + 72 * b, c.buttonTop, 57, 25))
          << buttons[b];
      EXPECT_EQ(button->text(), captions[b]);
      EXPECT_EQ(button->isEnabled(), b != 0) << buttons[b];
    }
  }
}

// Every page holds all its words inside what its page box shows.
TEST_F(frmHelpTest, EveryPageHoldsItsText) {
  struct Case {
    Page page;
    QSize size;
    int visibleHeight;
  };
  const Case cases[] = {{Page::Help1, {401, 478}, 473},
                        {Page::Help2, {397, 425}, 425},
                        {Page::Rules1, {406, 365}, 365},
                        {Page::Rules2, {402, 407}, 407}};
  for (const Case& c : cases) {
    EXPECT_EQ(art::PagePicture(c.page).size(), c.size);
    EXPECT_GT(art::PageTextBottom(c.page), c.visibleHeight / 2);
    EXPECT_LE(art::PageTextBottom(c.page), c.visibleHeight - 6);
  }
}

TEST_F(frmHelpTest, NextAndPreviousSwitchPagesAndButtons) {
  frmRules rules(&w);
  const auto state = [&] { return State(&rules, "PicRules", Page::Rules1, Page::Rules2); };
  EXPECT_EQ(state(), (ViewerState{Page::Rules1, false, true}));
  Click(&rules, "cmdNext");
  EXPECT_EQ(state(), (ViewerState{Page::Rules2, true, false}));
  Click(&rules, "cmdPrevious");
  EXPECT_EQ(state(), (ViewerState{Page::Rules1, false, true}));
}

// Run also on a screen scaled to 200 %: the logo and the pages are drawn at
// the screen's ratio, in boxes of their design size.
TEST_F(frmHelpTest, PicturesAtTheScreensScale) {
  const qreal ratio = w.devicePixelRatioF();
  frmAbout about(&w);
  frmHelp help(&w);
  auto* logo = about.findChild<QLabel*>("Picture1");
  EXPECT_EQ(logo->pixmap().devicePixelRatio(), ratio);
  EXPECT_EQ(logo->size(), QSize(72, 72));
  auto* page = help.findChild<QLabel*>("picHelp");
  EXPECT_EQ(page->pixmap().devicePixelRatio(), ratio);
  EXPECT_EQ(page->pixmap().cacheKey(), art::PagePicture(Page::Help1, ratio).cacheKey());
  EXPECT_EQ(page->geometry(), QRect(8, 8, 401, 473));
}

// No control box: only their Close controls close them, never Escape.
TEST_F(frmHelpTest, EscapeClosesNoneOfTheThree) {
  frmHelp help(&w);
  frmRules rules(&w);
  frmAbout about(&w);
  for (QDialog* window : std::initializer_list<QDialog*>{&help, &rules, &about}) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    window->hide();
  }
}

// Both viewers open in the middle of the screen, wherever the table stands.
TEST_F(frmHelpTest, ViewersOpenCentredOnTheScreen) {
  const QRect screen = w.screen()->availableGeometry();
  w.show();
  w.move(screen.topLeft());
  for (void (frmMain::*open)() : {&frmMain::mnuHelpIndex_Click, &frmMain::mnuRules_Click}) {
    QPoint centre;
    modal.WhenModal([&](QWidget* viewer) {
      if (!viewer) return;
      centre = viewer->frameGeometry().center();
      Click(viewer, "cmdClose");
    });
    (w.*open)();
    EXPECT_LE((centre - screen.center()).manhattanLength(), 2) << centre.x() << "," << centre.y();
  }
}

TEST_F(frmHelpTest, HelpOpensAgainOnThePageItWasClosedOn) {
  QWidget* first = nullptr;
  modal.WhenModal([&](QWidget* help) {
    first = help;
    if (!help) return;
    Click(help, "cmdNext");
    Click(help, "cmdClose");
  });
  w.mnuHelpIndex_Click();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isHidden());

  std::optional<ViewerState> reopened;
  QWidget* second = nullptr;
  modal.WhenModal([&](QWidget* help) {
    second = help;
    if (!help) return;
    reopened = State(help, "picHelp", Page::Help1, Page::Help2);
    Click(help, "cmdClose");
  });
  w.mnuHelpIndex_Click();
  EXPECT_EQ(second, first);
  EXPECT_EQ(reopened, (ViewerState{Page::Help2, true, false}));
}

TEST_F(frmHelpTest, F1AndTheHelpMenuOpenTheirWindows) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QStringList opened;
  const auto note = [&](QWidget* window) {
    opened << (window ? window->objectName() : "nothing");
    if (window) window->hide();
  };
  modal.WhenModal(note);
  QTest::keyClick(&w, Qt::Key_F1);
  QTest::qWait(50);
  for (const char* item : {"mnuHelpIndex", "mnuRules", "mnuAbout"}) {
    modal.WhenModal(note);
    w.menuBar()->findChild<QAction*>(item)->trigger();
  }
  EXPECT_EQ(opened, QStringList({"frmHelp", "frmHelp", "frmRules", "frmAbout"}));
}

TEST_F(frmHelpTest, AboutBoxHasItsDesignAndCloseHidesIt) {
  bool shown = false;
  modal.WhenModal([&](QWidget* about) {
    shown = about && about->isVisible();
    if (about) QTest::mouseClick(about->findChild<QLabel*>("lblOK"), Qt::LeftButton);
  });
  frmAbout::ShowModal(&w);
  EXPECT_TRUE(shown);
  auto* about = w.findChild<frmAbout*>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isHidden());

  EXPECT_EQ(about->windowTitle(), "About Texas Hold'em");
  EXPECT_EQ(about->size(), QSize(382, 237));
  EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  struct Case {
    const char* name;
    QPoint at;
    QString text;
    QColor color;
  };
  const Case cases[] = {
      {"Picture1", {8, 8}, "", {}},
      {"Label2", {88, 8}, "TM", {128, 128, 128}},
      {"lblTitle", {118, 16}, "VELLMOOR TEXAS HOLD'EM", Qt::white},
      {"lblVersion", {158, 48}, "Version 1.0 for Windows", Qt::white},
      {"Label1",
       {104, 112},
       "Note: For entertainment purposes only. The software maker accepts no responsibility for "
       "information or strategy presented in this program.",
       Qt::white},
      {"lblDisclaimer", {17, 175}, "", Qt::white},
      {"lblOK", {328, 216}, "[CLOSE]", {192, 192, 192}},
  };
  for (const Case& c : cases) {
    auto* label = about->findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->pos(), c.at) << c.name;
    if (!c.text.isEmpty()) {
      EXPECT_EQ(label->text(), c.text) << c.name;
    }
    if (c.color.isValid()) {
      EXPECT_EQ(label->palette().color(QPalette::WindowText), c.color) << c.name;
    }
    // Each text is read whole, inside the box.
    EXPECT_TRUE(about->rect().contains(label->geometry())) << c.name;
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.name;
    }
  }
  EXPECT_EQ(about->findChild<QLabel*>("Picture1")->size(), QSize(72, 72));
  EXPECT_EQ(about->findChild<QLabel*>("Label1")->size(), QSize(259, 46));
  EXPECT_EQ(about->findChild<QLabel*>("lblDisclaimer")->size(), QSize(258, 55));
  const QImage face = about->grab().toImage();
  EXPECT_EQ(face.pixelColor(200, 140), QColor(0, 0, 128));
  EXPECT_EQ(face.pixelColor(200, 163), QColor(128, 128, 128));
  EXPECT_EQ(face.pixelColor(200, 164), QColor(Qt::white));

  // Shown again, it is the same box.
  modal.WhenModal([](QWidget* box) {
    if (box) box->hide();
  });
  frmAbout::ShowModal(&w);
  EXPECT_EQ(w.findChildren<frmAbout*>().size(), 1);
}

}  // namespace
}  // namespace holdem
