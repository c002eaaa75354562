// The table buttons' access keys as a player presses them: through the
// widget that holds the focus, after the menus, dialogs and windows a player
// has used before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "KeyPath.h"
#include "TempFolder.h"
#include "table/Random.h"
#include "table/frmMain.h"

namespace holdem {
namespace {

namespace fs = std::filesystem;
using testing::ModalSteps;
using testing::Press;
using testing::Type;

void ClickControl(QWidget* window, const char* name) {
  QWidget* control = window->findChild<QWidget*>(name);
  ASSERT_NE(control, nullptr) << name;
  QTest::mouseClick(control, Qt::LeftButton);
}

// A step that closes a window by a click on one of its controls.
std::function<void(QWidget*)> ClickIn(const char* control) {
  return [control](QWidget* window) { ClickControl(window, control); };
}

// A step that presses Alt with a key in the window that is up.
std::function<void(QWidget*)> AltIn(Qt::Key key) {
  return [key](QWidget*) { Press(key, Qt::AltModifier); };
}

class frmMainKeysTest : public ::testing::Test {
 public:
  // What a player may have done before pressing the keys; every case starts
  // with File > New from the keyboard, as a player's first game does.
  void NewGame() {}

  void OpenGame() {
    const std::string path = (folder / "saved.sgf").string();
    game.SavedGamePath = path;
    game.SaveGame();
    Through({[&](QWidget*) {
              Type(QString::fromStdString(path));
              Press(Qt::Key_Return);
            }},
            [] {
              Press(Qt::Key_F, Qt::AltModifier);
              Press(Qt::Key_O);
            });
    HoldTheHand();
  }

  void CancelTheBetDialog() {
    ShowButtons(true);
    Through({AltIn(Qt::Key_C)}, [] { Press(Qt::Key_B, Qt::AltModifier); });
  }

  void AnswerAMessageBox() {
    ShowButtons(true);
    game.Bank[1] = 0;  // Bet/Raise is refused: no chips left
    Through({[](QWidget*) { Press(Qt::Key_Return); }}, [] { Press(Qt::Key_B, Qt::AltModifier); });
  }

  void CloseThePotBreakdown() {
    Through({ClickIn("lblClose")}, [this] { ClickControl(&w, "lblPot"); });
  }

  void CloseTheStandings() { FromMenu(Qt::Key_T, Qt::Key_S, ClickIn("lblClose")); }
  void CloseTheFloor() { FromMenu(Qt::Key_T, Qt::Key_V, ClickIn("lblClose")); }
  void CloseHelp() { FromMenu(Qt::Key_H, Qt::Key_Return, AltIn(Qt::Key_C)); }
  void CloseTheRules() { FromMenu(Qt::Key_H, Qt::Key_R, AltIn(Qt::Key_C)); }
  void CloseAbout() { FromMenu(Qt::Key_H, Qt::Key_B, ClickIn("lblOK")); }

 protected:
  SeededRandom rnd{5};
  const testing::TempFolder folder{"holdem_keys"};
  frmMain w{rnd};
  Game& game = w.game();

  void SetUp() override {
    StartAGame();
    HoldTheHand();
  }

  // File > New through the new-game and name dialogs, which deals the
  // first hand.
  void StartAGame() {
    fs::copy_file(fs::path(HOLDEM_SOURCE_DIR) / "data" / "gamedata.dat", folder / "gamedata.dat");
    w.Form_Load(folder.AppPath(), false);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Through({ClickIn("lblOK"),
             [](QWidget*) {
               Type("Ann");
               Press(Qt::Key_Return);
             }},
            [] {
              Press(Qt::Key_F, Qt::AltModifier);
              Press(Qt::Key_N);
            });
  }

  // Runs open, answering the windows it brings up with these steps in turn.
  void Through(std::vector<std::function<void(QWidget*)>> answers,
               const std::function<void()>& open) {
    ModalSteps steps;
    for (auto& answer : answers) steps.Then(std::move(answer));
    open();
    EXPECT_TRUE(steps.Done()) << "a window did not come up";
    // The window manager gives the table the keys back, as the offscreen
    // platform does not.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
  }

  // Opens a menu by its title's key between hands, when no button claims
  // it, chooses an item by its key and answers the window that opens.
  void FromMenu(Qt::Key title, Qt::Key item, std::function<void(QWidget*)> answer) {
    ShowButtons(false);
    Through({std::move(answer)}, [&] {
      Press(title, Qt::AltModifier);
      Press(item);
    });
  }

  // The hand just dealt waits, so that the test sets which buttons are up.
  void HoldTheHand() {
    game.StopAllHandTimers();
    w.Sync();
  }

  // The buttons of a hand waiting for player 1, or those between hands.
  void ShowButtons(bool playersTurn) {
    for (int i = 1; i <= 4; ++i) game.cmdPlay[i] = {game.cmdPlay[i].Caption, playersTurn, true};
    for (ButtonView* b : {&game.cmdDeal, &game.cmdStandings, &game.cmdFloor})
      *b = {b->Caption, !playersTurn, true};
    w.Sync();
  }
};

// What the player does before the keys are pressed, by name: a case of a
// test that runs it on its fixture.
template <class Fixture>
struct Step {
  const char* name;
  void (Fixture::*run)();
};
template <class Fixture>
void PrintTo(const Step<Fixture>& step, std::ostream* os) {
  *os << step.name;
}
// Names each case after its step.
struct StepName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

using Before = Step<frmMainKeysTest>;
class frmMainKeysAfterTest : public frmMainKeysTest,
                             public ::testing::WithParamInterface<Before> {};

// Each table button's key presses it while it is up, and a letter that no
// button claims then opens the menu of that title.
TEST_P(frmMainKeysAfterTest, AccessKeysPressTheTableButtons) {
  (this->*GetParam().run)();
  ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(QApplication::activeWindow(), &w);
  EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(w.menuBar()))
      << "the menu bar gives the keys back";

  const QList<QPushButton*> buttons = w.centralWidget()->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 7);
  for (QPushButton* button : buttons) button->disconnect();  // only the keys are under test
  struct KeyCase {
    bool playersTurn;
    Qt::Key key;
    const char* pressed;         // the button, or the menu that opens
    bool checkDisabled = false;  // player 1 faces a bet
  };
  const KeyCase keys[] = {
      {true, Qt::Key_H, "cmdPlay(1)"},    {true, Qt::Key_C, "cmdPlay(2)"},
      {true, Qt::Key_B, "cmdPlay(3)"},    {true, Qt::Key_F, "cmdPlay(4)"},
      {true, Qt::Key_S, "mnuSettings"},   {true, Qt::Key_T, "mnuTourney"},
      {true, Qt::Key_H, "mnuHelp", true}, {false, Qt::Key_D, "cmdDeal"},
      {false, Qt::Key_S, "cmdStandings"}, {false, Qt::Key_V, "cmdFloor"},
      {false, Qt::Key_F, "mnuFile"},      {false, Qt::Key_H, "mnuHelp"},
  };
  for (const KeyCase& k : keys) {
    SCOPED_TRACE(k.pressed);
    ShowButtons(k.playersTurn);
    game.cmdPlay[1].Enabled = !k.checkDisabled;
    w.Sync();
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* button : buttons)
      clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    Press(k.key, Qt::AltModifier);
    for (size_t i = 0; i < clicks.size(); ++i)
      EXPECT_EQ(clicks[i]->count(), buttons[i]->objectName() == k.pressed)
          << buttons[i]->objectName().toStdString();
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu ? menu->objectName().toStdString() : "", k.pressed[0] == 'm' ? k.pressed : "");
    // Escape closes the menu, and again leaves the menu bar.
    if (menu) Press(Qt::Key_Escape);
    if (menu) Press(Qt::Key_Escape);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, frmMainKeysAfterTest,
    ::testing::Values(Before{"FileNew", &frmMainKeysTest::NewGame},
                      Before{"FileOpen", &frmMainKeysTest::OpenGame},
                      Before{"BetDialogCancelled", &frmMainKeysTest::CancelTheBetDialog},
                      Before{"MessageBox", &frmMainKeysTest::AnswerAMessageBox},
                      Before{"PotBreakdown", &frmMainKeysTest::CloseThePotBreakdown},
                      Before{"Standings", &frmMainKeysTest::CloseTheStandings},
                      Before{"Floor", &frmMainKeysTest::CloseTheFloor},
                      Before{"Help", &frmMainKeysTest::CloseHelp},
                      Before{"Rules", &frmMainKeysTest::CloseTheRules},
                      Before{"About", &frmMainKeysTest::CloseAbout}),
    StepName());

// Alt pressed and let go alone makes the menu bar active, with the focus;
// a button's key still presses the button.
TEST_F(frmMainKeysTest, AButtonsKeyPressesItWhileTheMenuBarIsActive) {
  ShowButtons(true);
  Press(Qt::Key_Alt, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w.menuBar()));
  auto* fold = w.findChild<QPushButton*>("cmdPlay(4)");
  fold->disconnect();
  QSignalSpy clicks(fold, &QPushButton::clicked);
  Press(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w)) << "the menu bar lets go";
}

// The views of the seven table buttons, by the buttons' names.
std::vector<std::pair<const char*, ButtonView*>> ButtonViews(Game& game) {
  return {{"cmdPlay(1)", &game.cmdPlay[1]}, {"cmdPlay(2)", &game.cmdPlay[2]},
          {"cmdPlay(3)", &game.cmdPlay[3]}, {"cmdPlay(4)", &game.cmdPlay[4]},
          {"cmdDeal", &game.cmdDeal},       {"cmdStandings", &game.cmdStandings},
          {"cmdFloor", &game.cmdFloor}};
}

// Space reaching a hidden or a disabled button, however it got there, acts
// on nothing: no hand timer starts, no hand is dealt and no window opens.
TEST_F(frmMainKeysTest, AHiddenOrDisabledButtonNeverActs) {
  ModalSteps none;
  const int16_t hand = game.Hand;
  for (bool playersTurn : {true, false}) {
    for (auto [name, view] : ButtonViews(game)) {
      SCOPED_TRACE(name);
      ShowButtons(playersTurn);
      const bool hidden = !view->Visible;
      if (!hidden) view->Enabled = false;  // a shown button is disabled instead
      w.Sync();
      auto* button = w.findChild<QPushButton*>(name);
      ASSERT_TRUE(hidden ? button->isHidden() : !button->isEnabled());
      QTest::keyClick(button, Qt::Key_Space);
      EXPECT_EQ(game.EnabledTimerCount(), 0);
      EXPECT_EQ(game.Hand, hand);
    }
  }
}

// A button the player tabbed to gives the focus back to the table when it
// is hidden or disabled, never on to the next button; shown again, the
// buttons leave the focus with the table. A button pressed with the mouse
// and let go outside it takes no focus.
TEST_F(frmMainKeysTest, OnlyTabPutsTheFocusOnAButton) {
  auto* check = w.findChild<QPushButton*>("cmdPlay(1)");
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    ShowButtons(true);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), check);
    if (hide)
      ShowButtons(false);
    else
      game.cmdPlay[1].Enabled = false;
    w.Sync();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w));
    ShowButtons(true);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w));
  }

  auto* fold = w.findChild<QPushButton*>("cmdPlay(4)");
  QTest::mousePress(fold, Qt::LeftButton);
  QTest::mouseRelease(fold, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w));
  Press(Qt::Key_Space);
  EXPECT_TRUE(game.InHand[1]) << "Space folds nothing";
  EXPECT_EQ(game.EnabledTimerCount(), 0);
}

// A button the player tabbed to and that is hidden while another window is
// up leaves the focus with the table too: shown again before the table is
// active, it does not take the keys back when the table is.
TEST_F(frmMainKeysTest, AButtonHiddenBehindAnotherWindowLeavesTheFocusWithTheTable) {
  ShowButtons(true);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.findChild<QWidget*>("cmdPlay(1)"));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ShowButtons(false);
  ShowButtons(true);
  other.close();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w));
}

// A key acts only on a button the player can see and chose: after a click
// on a table button, the hand's own hiding and showing of the buttons as its
// timers run, then Space and Enter, the keys a focused button answers, reach
// no button, during the hand and at player 1's next decision.
class frmMainFocusTest : public frmMainKeysTest {
 public:
  void ClickDeal() {
    PlayUntil([this] { return BetweenHands(); }, Qt::Key_F);
    ClickButton("cmdDeal");
  }
  void ClickCheck() {
    PlayUntil([this] { return AtDecision() && game.cmdPlay[1].Enabled; });
    ClickButton("cmdPlay(1)");
  }
  void ClickCall() {
    PlayUntil([this] { return AtDecision() && game.cmdPlay[2].Enabled; });
    ClickButton("cmdPlay(2)");
  }
  void BetThroughTheDialog() {
    PlayUntil([this] {
      return AtDecision() && game.cmdPlay[3].Enabled &&
             game.Bank[1] >= game.HighBetValue - game.RoundBet[1] + 200;
    });
    const int32_t pot = game.Pot;
    expected->Then([](QWidget*) {
      Type("200");
      Press(Qt::Key_Return);
    });
    ClickButton("cmdPlay(3)");
    BackToTheTable();
    EXPECT_GT(game.Pot, pot) << "the bet is made";
  }
  void ClickFold() {
    PlayUntil([this] { return AtDecision(); });
    ClickButton("cmdPlay(4)");
  }
  void ClickStandings() { ClickBetweenHands("cmdStandings"); }
  void ClickTheFloor() { ClickBetweenHands("cmdFloor"); }
  // A button that stays up after it acts gives the focus back all the same.
  void TabToStandingsThenSpace() {
    PlayUntil([this] { return BetweenHands(); }, Qt::Key_F);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.findChild<QWidget*>("cmdStandings"));
    expected->Then(ClickIn("lblClose"));
    Press(Qt::Key_Space);
    BackToTheTable();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w));
    Press(Qt::Key_D, Qt::AltModifier);
  }
  // A player who never touches the mouse reaches a button with Tab and
  // presses it with Space.
  void TabThenSpace() {
    PlayUntil([this] { return AtDecision(); });
    Press(Qt::Key_Tab);
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(button, nullptr) << "Tab reaches a button";
    EXPECT_TRUE(button->isVisible() && button->isEnabled());
    const int16_t hand = game.Hand;
    Press(Qt::Key_Space);
    EXPECT_FALSE(AtDecision()) << "Space pressed the button Tab reached";
    EXPECT_EQ(game.Hand, hand);
  }

 protected:
  // Answers the windows a case expects; any other fails. Made once the
  // game has started, as the new game's own windows are answered apart.
  std::optional<ModalSteps> expected;

  void SetUp() override {
    StartAGame();
    expected.emplace();
    // The hand runs on its own timers, at a pace a test can wait for.
    for (HandTimer& timer : game.Timers) timer.Interval = 1;
    w.Sync();
  }

  bool AtDecision() const { return game.cmdPlay[4].Visible; }
  bool BetweenHands() const { return game.cmdDeal.Visible; }

  void ClickButton(const char* name) {
    auto* button = w.findChild<QPushButton*>(name);
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The standings and the floor are closed at once; Deal is pressed by its
  // key, which gives no button the focus.
  void ClickBetweenHands(const char* name) {
    PlayUntil([this] { return BetweenHands(); }, Qt::Key_F);
    expected->Then(ClickIn("lblClose"));
    ClickButton(name);
    BackToTheTable();
    Press(Qt::Key_D, Qt::AltModifier);
    ASSERT_FALSE(BetweenHands());
  }

  void BackToTheTable() {
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return expected->Done() && !QApplication::activeModalWidget(); }));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
  }

  // Lets the hand run until `ready`. Player 1's other decisions are answered
  // by their access keys: `answer` (Alt+F folds) where given, else a check
  // or a call; between hands Alt+D deals.
  void PlayUntil(const std::function<bool()>& ready, Qt::Key answer = Qt::Key_unknown) {
    for (int guard = 0; guard < 100; ++guard) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return AtDecision() || BetweenHands(); }, 20000));
      if (ready()) return;
      if (BetweenHands())
        Press(Qt::Key_D, Qt::AltModifier);
      else if (answer != Qt::Key_unknown)
        Press(answer, Qt::AltModifier);
      else
        Press(game.cmdPlay[1].Enabled ? Qt::Key_H : Qt::Key_C, Qt::AltModifier);
    }
    FAIL() << "the hand never came to the state asked for";
  }

  // Space and Enter, then Enter on the keypad, to whatever holds the focus:
  // no button acts and no window opens.
  void ExpectKeysPressNothing(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w));
    const int16_t hand = game.Hand;
    const int32_t pot = game.Pot;
    const bool inHand = game.InHand[1], waiting = AtDecision();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) Press(key);
    EXPECT_EQ(game.Hand, hand);
    EXPECT_EQ(game.Pot, pot);
    EXPECT_EQ(game.InHand[1], inHand);
    EXPECT_EQ(AtDecision(), waiting);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
};

// How the player pressed a table button.
using Pressed = Step<frmMainFocusTest>;
class frmMainFocusAfterTest : public frmMainFocusTest,
                              public ::testing::WithParamInterface<Pressed> {};

TEST_P(frmMainFocusAfterTest, NoKeyActsThroughAFocusThePlayerNeverGave) {
  (this->*GetParam().run)();
  if (HasFatalFailure()) return;
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&w)) << "the table has the keys";
  ExpectKeysPressNothing("during the hand");
  PlayUntil([this] { return AtDecision(); });
  ExpectKeysPressNothing("at player 1's next decision");
  EXPECT_TRUE(expected->Done());
}

INSTANTIATE_TEST_SUITE_P(Buttons, frmMainFocusAfterTest,
                         ::testing::Values(Pressed{"Deal", &frmMainFocusTest::ClickDeal},
                                           Pressed{"Check", &frmMainFocusTest::ClickCheck},
                                           Pressed{"Call", &frmMainFocusTest::ClickCall},
                                           Pressed{"BetRaise",
                                                   &frmMainFocusTest::BetThroughTheDialog},
                                           Pressed{"Fold", &frmMainFocusTest::ClickFold},
                                           Pressed{"Standings", &frmMainFocusTest::ClickStandings},
                                           Pressed{"Floor", &frmMainFocusTest::ClickTheFloor},
                                           Pressed{"TabThenSpace", &frmMainFocusTest::TabThenSpace},
                                           Pressed{"TabToStandingsThenSpace",
                                                   &frmMainFocusTest::TabToStandingsThenSpace}),
                         StepName());

}  // namespace
}  // namespace holdem
