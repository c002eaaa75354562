#include "table/frmMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "KeyPath.h"
#include "TableFixture.h"
#include "resources/Artwork.h"
#include "table/Random.h"
#include "table/frmDeck.h"

namespace holdem {
namespace {

class frmMainTest : public ::testing::Test {
 protected:
  SeededRandom rnd{7};
  frmMain w{rnd};
  Game& game = w.game();

  template <class T = QWidget>
  T* Find(const QString& name) {
    T* found = w.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QLabel* Label(const QString& name) { return Find<QLabel>(name); }

  // Eight players with chips, so that Deal starts a hand.
  void SeatPlayers() {
    testing::SeatPlayers(game, {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
    game.DealerSeat = 1;
  }

  void ShowActive() {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

TEST_F(frmMainTest, ControlsSitAtTheirDesignPlaces) {
  struct Case {
    const char* name;
    QRect rect;
  };
  const Case cases[] = {
      {"lblName(1)", {328, 464, 145, 17}},
      {"lblName(3)", {-8, 280, 145, 17}},
      {"lblName(5)", {344, 24, 97, 17}},
      {"lblName(7)", {632, 280, 105, 17}},
      {"lblBankDollarSign(6)", {568, 42, 73, 17}},
      {"icard(1)", {352, 368, 71, 96}},
      {"icard(3)", {16, 184, 73, 97}},
      {"icard(12)", {112, 56, 73, 97}},
      {"icard(16)", {608, 352, 71, 96}},
      {"icard(17)", {200, 208, 71, 96}},
      {"icard(21)", {488, 208, 71, 96}},
      {"iArrow(2)", {192, 376, 34, 16}},
      {"iArrow(8)", {552, 384, 34, 16}},
      {"iButton(7)", {712, 144, 34, 34}},
      {"lblPotLabel", {312, 314, 73, 25}},
      {"lblGoodLuck", {144, 216, 225, 33}},
      {"cmdPlay(1)", {440, 368, 65, 25}},
      {"cmdPlay(4)", {440, 440, 65, 25}},
      {"cmdDeal", {440, 368, 65, 25}},
      {"cmdStandings", {440, 416, 65, 25}},
      {"cmdFloor", {440, 440, 65, 25}},
      {"picTableMoney", {0, 0, 50, 50}},
  };
  for (const auto& c : cases) {
    QWidget* control = Find(c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.rect) << c.name;
  }
  const std::pair<const char*, QPoint> sizedToText[] = {
      {"lblBank(4)", {152, 42}}, {"lblPot", {384, 314}}, {"lblBlind", {192, 256}}};
  for (const auto& [name, at] : sizedToText) EXPECT_EQ(Find(name)->pos(), at) << name;
  EXPECT_EQ(Label("lblYouWon")->parentWidget()->objectName(), "picTableMoney");
  EXPECT_EQ(Label("lblYouWon")->pos(), QPoint(299, 56));
}

TEST_F(frmMainTest, EveryTableControlIsHiddenAtDesign) {
  ShowActive();
  int count = 0;
  for (QWidget* control : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    ++count;
  }
  EXPECT_EQ(count, 8 * 7 + 21 + 4 + 4 + 3 + 1);
  EXPECT_FALSE(Label("lblYouWon")->isHidden());
}

TEST_F(frmMainTest, WindowHasAFixedClientAreaBelowTheMenuBar) {
  w.Form_Load("/nonexistent", false);
  EXPECT_EQ(w.windowTitle(), "Texas Hold'em");
  EXPECT_EQ(w.centralWidget()->size(), QSize(755, 508));
  EXPECT_EQ(w.centralWidget()->y(), w.menuBar()->height());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(Find("picTableMoney")->size(), QSize(755, 510));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(frmMainTest, SeatThreesNameIsClippedAtTheLeftEdge) {
  game.lblName[3] = {"Somebody", true};
  w.Sync();
  ShowActive();
  QLabel* name = Label("lblName(3)");
  EXPECT_EQ(name->x(), -8);
  EXPECT_EQ(name->visibleRegion().boundingRect().left(), 8);
}

// A name too wide for its box shows its beginning and ends in an ellipsis;
// the box keeps its design place and size.
TEST_F(frmMainTest, LongNamesAreCutAtTheirEnd) {
  const QString longName = "Maximilian Alexander Fitzgerald-Worthington";
  for (int s : {1, 5, 7}) game.lblName[s] = {longName.toStdString(), true};
  game.lblName[2] = {"Alice", true};
  w.Sync();
  for (const char* name : {"lblName(1)", "lblName(5)", "lblName(7)"}) {
    SCOPED_TRACE(name);
    QLabel* label = Label(name);
    const QString shown = label->text();
    EXPECT_TRUE(shown.startsWith("Maximilian")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
  }
  EXPECT_EQ(Label("lblName(1)")->geometry(), QRect(328, 464, 145, 17));
  EXPECT_EQ(Label("lblName(5)")->geometry(), QRect(344, 24, 97, 17));
  EXPECT_EQ(Label("lblName(7)")->geometry(), QRect(632, 280, 105, 17));
  EXPECT_EQ(Label("lblName(2)")->text(), "Alice");

  game.lblName[5].Caption = "Bo";  // a new name is shown whole again
  w.Sync();
  EXPECT_EQ(Label("lblName(5)")->text(), "Bo");
}

TEST_F(frmMainTest, LabelsHaveTheirFontsColoursAndAlignment) {
  struct Case {
    const char* name;
    int pixels;
    bool bold;
    QColor color;
    Qt::Alignment alignment;
  };
  const Case cases[] = {
      {"lblName(1)", 13, true, QColor(255, 255, 0), Qt::AlignHCenter},
      {"lblName(4)", 13, true, Qt::white, Qt::AlignHCenter},
      {"lblBankDollarSign(2)", 11, true, Qt::white, Qt::AlignRight},
      {"lblBank(2)", 11, true, Qt::white, Qt::AlignLeft},
      {"lblBet(1)", 13, true, QColor(192, 192, 0), Qt::AlignHCenter},
      {"lblBet(3)", 13, true, QColor(192, 192, 0), Qt::AlignLeft},
      {"lblBet(6)", 13, true, QColor(192, 192, 0), Qt::AlignRight},
      {"lblPaid(5)", 11, true, Qt::white, Qt::AlignHCenter},
      {"lblPotLabel", 18, false, Qt::white, Qt::AlignRight},
      {"lblPot", 18, false, Qt::white, Qt::AlignLeft},
      {"lblBlind", 13, true, Qt::white, Qt::AlignLeft},
      {"lblGoodLuck", 32, false, Qt::white, Qt::AlignHCenter},
      {"lblYouWon", 32, true, Qt::white, Qt::AlignHCenter},
  };
  for (const auto& c : cases) {
    QLabel* label = Label(c.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().pixelSize(), c.pixels) << c.name;
    EXPECT_EQ(label->font().bold(), c.bold) << c.name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), c.color) << c.name;
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.name;
    EXPECT_EQ(label->autoFillBackground(), QString(c.name).startsWith("lblPaid")) << c.name;
  }
  EXPECT_TRUE(Label("lblGoodLuck")->font().italic());
  EXPECT_EQ(Label("lblPaid(5)")->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(Label("lblPotLabel")->text(), "Pot: $");
  EXPECT_EQ(Label("lblYouWon")->text(), "YOU WON!");
}

TEST_F(frmMainTest, ArrowsPointTowardsTheTable) {
  for (int s = 1; s <= 8; ++s) {
    const bool left = s >= 2 && s <= 4;
    const QPixmap& expected = left ? art::ArrowLeft() : art::ArrowRight();
    EXPECT_EQ(Label(QString("iArrow(%1)").arg(s))->pixmap().cacheKey(), expected.cacheKey()) << s;
  }
}

// Run also on a screen scaled to 200 % (QT_SCALE_FACTOR=2): the pictures are
// drawn at the screen's ratio and the layout stays that of the design.
TEST_F(frmMainTest, PicturesAtTheScreensScale) {
  const qreal ratio = w.devicePixelRatioF();
  game.icard[4] = {kCardBack, true};
  game.icard[17] = {51, true};
  game.iArrow[2] = game.iButton[6] = game.picTableMoney = true;
  w.Sync();
  for (const char* name : {"icard(4)", "icard(17)", "iArrow(2)", "iButton(6)", "picTableMoney"})
    EXPECT_EQ(Label(name)->pixmap().devicePixelRatio(), ratio) << name;
  EXPECT_EQ(Label("icard(4)")->pixmap().cacheKey(), frmDeck::hidden(ratio).cacheKey());
  EXPECT_EQ(Label("icard(17)")->pixmap().cacheKey(), frmDeck::ideck(51, ratio).cacheKey());
  EXPECT_EQ(Label("icard(4)")->geometry(), QRect(96, 56, 75, 99));
  EXPECT_EQ(Label("icard(17)")->geometry(), QRect(200, 208, 71, 96));
  EXPECT_EQ(Label("iArrow(2)")->geometry(), QRect(192, 376, 34, 16));
  EXPECT_EQ(w.centralWidget()->size(), QSize(755, 508));
  // The table behind them too.
  const QImage table = w.centralWidget()->grab().toImage();
  EXPECT_EQ(table.size(), QSize(755, 508) * ratio);
}

TEST_F(frmMainTest, SyncMirrorsCaptionsVisibilityAndPictures) {
  game.lblName[2] = {"Alice", true};
  game.lblBank[2] = {"12,450", true};
  game.icard[4] = {kCardBack, true};
  game.icard[17] = {51, true};
  game.cmdPlay[1] = {"C&heck", true, false};
  game.iButton[6] = true;
  game.lblBlind = {"Blinds: $100/$200", true};
  w.Sync();
  ShowActive();
  EXPECT_EQ(Label("lblName(2)")->text(), "Alice");
  EXPECT_TRUE(Label("lblName(2)")->isVisible());
  EXPECT_FALSE(Label("lblName(3)")->isVisible());
  // Sizes itself to its text, keeping its left edge.
  QLabel* bank = Label("lblBank(2)");
  EXPECT_EQ(bank->text(), "12,450");
  EXPECT_EQ(bank->pos(), QPoint(160, 466));
  EXPECT_EQ(bank->size(), bank->sizeHint());
  // Pictures from the deck at their own size inside the border.
  QLabel* back = Label("icard(4)");
  EXPECT_EQ(back->pixmap().cacheKey(), frmDeck::hidden().cacheKey());
  EXPECT_EQ(back->geometry(), QRect(96, 56, 75, 99));
  QLabel* face = Label("icard(17)");
  EXPECT_EQ(face->pixmap().cacheKey(), frmDeck::ideck(51).cacheKey());
  EXPECT_EQ(face->geometry(), QRect(200, 208, 71, 96));
  EXPECT_EQ(face->frameWidth(), 1);
  EXPECT_TRUE(face->isVisible());
  EXPECT_TRUE(Find("iButton(6)")->isVisible());
  auto* check = Find<QPushButton>("cmdPlay(1)");
  EXPECT_TRUE(check->isVisible());
  EXPECT_FALSE(check->isEnabled());

  game.lblName[2].Visible = false;
  game.icard[17].Visible = false;
  game.lblBlind.Caption = "Final Table";
  w.Sync();
  EXPECT_FALSE(Label("lblName(2)")->isVisible());
  EXPECT_FALSE(face->isVisible());
  EXPECT_EQ(Label("lblBlind")->text(), "Final Table");
}

TEST_F(frmMainTest, SizedLabelsKeepThePointTheirAlignmentNames) {
  QLabel* left = Label("lblBet(3)");
  QLabel* centre = Label("lblPaid(1)");
  QLabel* right = Label("lblBet(7)");
  const int centreX = centre->x() + 29 / 2;  // the middle of its design box
  const int rightEdge = right->x() + 46;
  for (const char* caption : {"Checked", "Called $600 All In", "Paid $1,234,567", "X"}) {
    for (int s : {1, 3, 7}) game.lblBet[s] = {caption, true};
    game.lblPaid[1] = {caption, true};
    w.Sync();
    EXPECT_EQ(left->pos(), QPoint(112, 192)) << caption;
    EXPECT_EQ(left->width(), left->sizeHint().width()) << caption;
    EXPECT_NEAR(centre->x() + centre->width() / 2, centreX, 1) << caption;
    EXPECT_EQ(centre->y(), 400);
    EXPECT_EQ(right->x() + right->width(), rightEdge) << caption;
    EXPECT_EQ(right->width(), right->sizeHint().width()) << caption;
  }
}

TEST_F(frmMainTest, TheWinningPictureCoversTheTable) {
  w.Form_Load("/nonexistent", false);
  game.cmdDeal.Visible = true;
  game.picTableMoney = true;
  w.Sync();
  auto* picture = static_cast<QLabel*>(Find("picTableMoney"));
  EXPECT_TRUE(picture->isVisible());
  EXPECT_EQ(picture->pixmap().toImage(), art::WinningPicture().toImage());
  EXPECT_EQ(w.centralWidget()->childAt(470, 380), Label("lblYouWon")->parentWidget());
  EXPECT_EQ(w.centralWidget()->childAt(320, 70), Label("lblYouWon"));
}

// Each menu's entries by name, in order; a submenu by its menu's name.
QStringList Entries(QMenu* menu) {
  QStringList names;
  for (QAction* a : menu->actions())
    names << (a->menu() ? a->menu()->objectName() : a->objectName());
  return names;
}

TEST_F(frmMainTest, MenuBarHasEveryItemInOrder) {
  QStringList titles, names;
  for (QAction* a : w.menuBar()->actions()) {
    titles << a->text();
    names << a->menu()->objectName();
  }
  EXPECT_EQ(titles, QStringList({"&File", "&Tourney", "&Settings", "&Help"}));
  EXPECT_EQ(names, QStringList({"mnuFile", "mnuTourney", "mnuSettings", "mnuHelp"}));
  EXPECT_EQ(Entries(Find<QMenu>("mnuFile")),
            QStringList(
                {"mnuNew", "mnuOpen", "mnudash1", "mnuSave", "mnuSaveAs", "mnuDash2", "mnuExit"}));
  EXPECT_EQ(Entries(Find<QMenu>("mnuTourney")), QStringList({"mnuStandings", "mnuFloor"}));
  EXPECT_EQ(Entries(Find<QMenu>("mnuSettings")),
            QStringList({"mnuSound", "mnuDash5", "mnuSpeed", "mnuTips"}));
  EXPECT_EQ(Entries(Find<QMenu>("mnuSpeed")),
            QStringList({"mnuFastSpeed", "mnuMediumSpeed", "mnuSlowSpeed"}));
  EXPECT_EQ(Find<QMenu>("mnuSpeed")->title(), "&Speed...");
  EXPECT_EQ(Entries(Find<QMenu>("mnuHelp")),
            QStringList({"mnuHelpIndex", "mnuDash3", "mnuRules", "mnuDash4", "mnuAbout"}));
  for (const char* separator : {"mnudash1", "mnuDash2", "mnuDash5", "mnuDash3", "mnuDash4"})
    EXPECT_TRUE(Find<QAction>(separator)->isSeparator()) << separator;
}

TEST_F(frmMainTest, MenuItemsHaveCaptionsShortcutsAndDesignStates) {
  struct Case {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled, checkable, checked;
  };
  const Case cases[] = {
      {"mnuNew", "&New...", "Ctrl+N", true, false, false},
      {"mnuOpen", "&Open", "Ctrl+O", true, false, false},
      {"mnuSave", "&Save", "Ctrl+S", false, false, false},
      {"mnuSaveAs", "Save &As", "", false, false, false},
      {"mnuExit", "E&xit", "", true, false, false},
      {"mnuStandings", "&Standings", "", true, false, false},
      {"mnuFloor", "&View Floor", "", true, false, false},
      {"mnuSound", "&Sound", "", true, true, true},
      {"mnuFastSpeed", "&Fast", "", true, true, false},
      {"mnuMediumSpeed", "&Medium", "", true, true, true},
      {"mnuSlowSpeed", "&Slow", "", true, true, false},
      {"mnuTips", "&Tip of the Day", "", true, true, true},
      {"mnuHelpIndex", "Help", "F1", true, false, false},
      {"mnuRules", "Hold'em &Rules", "", true, false, false},
      {"mnuAbout", "A&bout", "", true, false, false},
  };
  for (const auto& c : cases) {
    auto* item = Find<QAction>(c.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), c.caption) << c.name;
    EXPECT_EQ(item->shortcut(), QKeySequence(c.shortcut)) << c.name;
    EXPECT_EQ(item->isEnabled(), c.enabled) << c.name;
    EXPECT_EQ(item->isCheckable(), c.checkable) << c.name;
    EXPECT_EQ(item->isChecked(), c.checked) << c.name;
  }
}

TEST_F(frmMainTest, SettingsItemsReachTheGameAndShowItsMarks) {
  Find<QAction>("mnuSound")->trigger();
  EXPECT_FALSE(game.SoundOn);
  EXPECT_FALSE(Find<QAction>("mnuSound")->isChecked());
  Find<QAction>("mnuMediumSpeed")->trigger();  // already checked: stays checked
  EXPECT_TRUE(Find<QAction>("mnuMediumSpeed")->isChecked());
  Find<QAction>("mnuSlowSpeed")->trigger();
  EXPECT_EQ(game.GameSpeed, 3);
  EXPECT_TRUE(Find<QAction>("mnuSlowSpeed")->isChecked());
  EXPECT_FALSE(Find<QAction>("mnuMediumSpeed")->isChecked());
  game.mnuSave.Enabled = game.mnuSaveAs.Enabled = true;
  game.mnuTips.Checked = false;
  w.Sync();
  EXPECT_TRUE(Find<QAction>("mnuSave")->isEnabled());
  EXPECT_TRUE(Find<QAction>("mnuSaveAs")->isEnabled());
  EXPECT_FALSE(Find<QAction>("mnuTips")->isChecked());
}

TEST_F(frmMainTest, HandTimersFollowTheGame) {
  auto* betFlop = Find<QTimer>("TimerBetFlop");
  EXPECT_FALSE(betFlop->isActive());
  EXPECT_EQ(betFlop->interval(), 1200);
  EXPECT_EQ(Find<QTimer>("TimerDealHole")->interval(), 400);
  game.Enable(TimerId::BetFlop);
  w.Sync();
  EXPECT_TRUE(betFlop->isActive());
  // A speed chosen during the hand: the running timer carries on at the new pace.
  Find<QAction>("mnuFastSpeed")->trigger();
  EXPECT_TRUE(betFlop->isActive());
  EXPECT_EQ(betFlop->interval(), 800);
  EXPECT_EQ(Find<QTimer>("TimerHandOver")->interval(), 1000);
  game.Disable(TimerId::BetFlop);
  w.Sync();
  EXPECT_FALSE(betFlop->isActive());
}

TEST_F(frmMainTest, DealStartsAHandAndTicksDealTheCards) {
  SeatPlayers();
  game.cmdDeal.Visible = true;
  w.Sync();
  Find<QPushButton>("cmdDeal")->click();
  EXPECT_EQ(game.Hand, 1);
  EXPECT_FALSE(Label("lblName(5)")->isHidden());
  auto* dealHole = Find<QTimer>("TimerDealHole");
  ASSERT_TRUE(dealHole->isActive());
  game.Timer(TimerId::DealHole).Interval = 5;
  w.Sync();
  EXPECT_EQ(dealHole->interval(), 5);
  // No tick runs inside a pause.
  w.Pause(40);
  EXPECT_EQ(game.D, 0);
  QTRY_VERIFY_WITH_TIMEOUT(game.D >= 2, 5000);
  EXPECT_FALSE(Label("icard(3)")->isHidden());  // the first card goes to the seat after the dealer
}

TEST_F(frmMainTest, TheHandRunsOnBehindThePotBreakdown) {
  SeatPlayers();
  game.cmdDeal.Visible = true;
  w.Sync();
  Find<QPushButton>("cmdDeal")->click();
  game.Timer(TimerId::DealHole).Interval = 5;
  w.Sync();
  int dealtWhileOpen = -1;
  // Close the breakdown once the hand has gone on behind it (or give up).
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal && (game.D >= 4 || dealtWhileOpen == -2)) {
      dealtWhileOpen = game.D;
      modal->done(0);
    }
  });
  closer.start(5);
  QTimer::singleShot(3000, [&] { dealtWhileOpen = -2; });
  QTest::mouseClick(Label("lblPot"), Qt::LeftButton);
  EXPECT_GE(dealtWhileOpen, 4);
}

TEST_F(frmMainTest, AccessKeysPressVisibleEnabledButtonsBeforeMenuTitles) {
  ShowActive();
  struct Case {
    const char* button;
    Qt::Key key;
  };
  // Fold shares F with File, Standings S with Settings, Check H with Help.
  const Case cases[] = {{"cmdPlay(4)", Qt::Key_F},
                        {"cmdStandings", Qt::Key_S},
                        {"cmdPlay(1)", Qt::Key_H},
                        {"cmdFloor", Qt::Key_V},
                        {"cmdPlay(3)", Qt::Key_B}};
  for (int i = 1; i <= 4; ++i) game.cmdPlay[i].Visible = true;
  game.cmdStandings.Visible = game.cmdFloor.Visible = true;
  w.Sync();
  // Only the key is under test here: the clicks go nowhere.
  for (auto* button : w.centralWidget()->findChildren<QPushButton*>()) button->disconnect();
  for (const auto& c : cases) {
    QSignalSpy clicks(Find<QPushButton>(c.button), &QPushButton::clicked);
    testing::Press(c.key, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1) << c.button;
  }

  auto* floor = Find<QPushButton>("cmdFloor");
  QSignalSpy floorClicks(floor, &QPushButton::clicked);
  game.cmdFloor.Enabled = false;
  w.Sync();
  testing::Press(Qt::Key_V, Qt::AltModifier);
  game.cmdFloor = {"&View Floor", false, true};
  w.Sync();
  testing::Press(Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(floorClicks.count(), 0);

  // Without the Fold button the key is the File menu's again.
  QSignalSpy foldClicks(Find<QPushButton>("cmdPlay(4)"), &QPushButton::clicked);
  game.cmdPlay[4].Visible = false;
  w.Sync();
  testing::Press(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(foldClicks.count(), 0);
  EXPECT_EQ(QApplication::activePopupWidget(), Find<QMenu>("mnuFile"));
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  EXPECT_EQ(Find<QPushButton>("cmdPlay(3)")->text(), "&Bet/Raise ");
}

// A message box leaves the title bar room for its whole title in bold, and
// 112 pixels for the frame's icon, buttons and margins, and stays centred
// over the table.
TEST_F(frmMainTest, MessageBoxesAreWideEnoughForTheirTitle) {
  ShowActive();
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  titleFont.setBold(true);
  struct Case {
    const char* text;
    const char* title;
    MsgButtons buttons;
    MsgIcon icon;
  };
  const Case cases[] = {
      {"No bet entered", kAppTitle, MsgButtons::OK, MsgIcon::None},
      {"You've only got $1,200.", "Bet Exceeds Your Chip Stack", MsgButtons::OK,
       MsgIcon::Information},
      {"Start New Game?", "Start New Game", MsgButtons::YesNo, MsgIcon::Question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    QRect box;
    QString title;
    QTimer::singleShot(0, &w, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!shown) return;
      box = shown->frameGeometry();
      title = shown->windowTitle();
      shown->done(0);
    });
    w.MsgBox(c.text, c.buttons, c.icon, c.title);
    EXPECT_EQ(title, c.title);
    EXPECT_GE(box.width(), QFontMetrics(titleFont).horizontalAdvance(c.title) + 112);
    EXPECT_LE((box.center() - w.frameGeometry().center()).manhattanLength(), 2);
  }
}

TEST_F(frmMainTest, WindowsFiltersBecomeQtFilters) {
  EXPECT_EQ(frmMain::QtFileFilter("Saved Game Files (*.sgf)|*.sgf"), "Saved Game Files (*.sgf)");
  EXPECT_EQ(frmMain::QtFileFilter("Text|*.txt;*.log|All Files (*.*)|*.*"),
            "Text (*.txt *.log);;All Files (*.*)");
  EXPECT_EQ(frmMain::QtFileFilter(""), "");
}

}  // namespace
}  // namespace holdem
