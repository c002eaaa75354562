// Which windows the hand runs on behind, and which hold it; and a close of
// the main window that comes while nothing may be handled.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "TempFolder.h"
#include "table/Random.h"
#include "table/frmMain.h"

namespace holdem {
namespace {

// One modal window that comes up while a hand runs: whether the hand must go
// on behind it, and how the test then answers it.
struct Step {
  const char* window;
  bool handRuns;
  std::function<void(QWidget*)> answer;
};

void Press(QWidget* box, QMessageBox::StandardButton button) {
  qobject_cast<QMessageBox*>(box)->button(button)->click();
}
void CloseWithoutAButton(QWidget* window) { qobject_cast<QDialog*>(window)->done(0); }
std::function<void(QWidget*)> ClickLabel(const char* name) {
  return [name](QWidget* window) {
    QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
  };
}

class frmMainBehindTest : public ::testing::Test {
 protected:
  SeededRandom rnd{11};
  frmMain w{rnd};
  Game& game = w.game();
  const testing::TempFolder folder{"holdem_behind"};  // no template: a new game fails

  void SetUp() override {
    game.AppPath = folder.AppPath();
    game.StandingsPath = game.AppPath + "stnd.dat";
    w.show();
  }

  // A hand of the second game's hand dealing a card every 10 ms, with
  // unsaved progress, so that New and Exit ask their questions.
  void StartHand() {
    game.StopAllHandTimers();
    testing::SeatPlayers(game, {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
    game.DealerSeat = 1;
    game.Hand = 1;
    game.GameIsOver = false;
    game.cmdDeal.Visible = true;
    w.Sync();
    w.findChild<QPushButton*>("cmdDeal")->click();
    game.Timer(TimerId::DealHole).Interval = 10;
    game.FileIsDirty = true;
    game.PlayersLeft = 8;
    w.Sync();
  }

  // Opens the windows through `open` and answers each in turn: a window the
  // hand runs behind is answered once two more cards are dealt, one that
  // holds the hand after a while in which no card may come.
  void Expect(const std::function<void()>& open, const std::vector<Step>& steps) {
    size_t next = 0;
    QWidget* current = nullptr;
    int dealtBefore = 0;
    QElapsedTimer up;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (modal != current) {
        current = modal;
        dealtBefore = game.D;
        up.start();
        return;
      }
      if (next == steps.size()) {
        ADD_FAILURE() << "a window no step expects";
        CloseWithoutAButton(modal);
        current = nullptr;
        return;
      }
      const Step& step = steps[next];
      const bool dealt = game.D >= dealtBefore + 2;
      if (step.handRuns ? !dealt && up.elapsed() < 3000 : up.elapsed() < 200) return;
      EXPECT_EQ(dealt, step.handRuns) << step.window;
      ++next;
      current = nullptr;
      step.answer(modal);
    });
    poll.start(5);
    open();
    EXPECT_EQ(next, steps.size()) << "windows answered";
  }

  void Trigger(const char* item) { w.findChild<QAction*>(item)->trigger(); }
};

TEST_F(frmMainBehindTest, TheHandRunsOnBehindTheFileMenusWindowsButNotTheNameDialog) {
  const auto no = [](QWidget* box) { Press(box, QMessageBox::No); };
  const auto yes = [](QWidget* box) { Press(box, QMessageBox::Yes); };
  struct Case {
    const char* name;
    std::function<void()> open;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"New, answered No", [&] { Trigger("mnuNew"); }, {{"Start New Game?", true, no}}},
      // The old hand waits while the name is asked; the new game then fails
      // (there is no template) and the old hand goes on behind the report.
      {"New, through to a failed new game",
       [&] { Trigger("mnuNew"); },
       {{"Start New Game?", true, yes},
        {"Save Existing Game?", true, no},
        {"frmNewGame", true, ClickLabel("lblOK")},
        {"frmPlayerName", false, ClickLabel("lblOK")},
        {"the new game could not be set up", true, CloseWithoutAButton}}},
      {"Open, cancelled",
       [&] { Trigger("mnuOpen"); },
       {{"the Open dialog", true, CloseWithoutAButton},
        {"Saved game not opened.", true, CloseWithoutAButton}}},
      {"Exit, cancelled",
       [&] { Trigger("mnuExit"); },
       {{"Do you want to save the current game?", true, CloseWithoutAButton}}},
      {"the window's close, cancelled",
       [&] { w.close(); },
       {{"Do you want to save the current game?", true, CloseWithoutAButton}}},
      {"Standings", [&] { Trigger("mnuStandings"); }, {{"frmRankings", true, CloseWithoutAButton}}},
      {"View Floor", [&] { Trigger("mnuFloor"); }, {{"frmCasinoFloor", true, CloseWithoutAButton}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHand();
    Expect(c.open, c.steps);
    EXPECT_FALSE(w.Ended());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(game.EnabledTimerCount(), 1) << "the hand goes on";
  }
}

// A close that comes during the one-second pause after the showdown is
// neither lost nor handled inside the pause: it is handled once the tick is
// done, here with the question about saving.
TEST_F(frmMainBehindTest, ACloseDuringThePauseIsHandledAfterTheTick) {
  StartHand();
  game.StopAllHandTimers();
  game.CardsKnown = 7;
  game.EvaluateHands();
  game.Enable(TimerId::HandOver);
  game.Timer(TimerId::HandOver).Interval = 10;
  w.Sync();
  bool closedInsidePause = false;
  QTimer::singleShot(300, [&] {
    closedInsidePause = !game.cmdDeal.Visible;  // the hand end has not finished
    w.close();
  });
  bool askedAfterTheHand = false;
  Expect([&] { QTRY_VERIFY_WITH_TIMEOUT(askedAfterTheHand, 5000); },
         {{"Do you want to save the current game?", false, [&](QWidget* box) {
             askedAfterTheHand = game.cmdDeal.Visible;
             CloseWithoutAButton(box);
           }}});
  EXPECT_TRUE(closedInsidePause);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Ended());
}

}  // namespace
}  // namespace holdem
