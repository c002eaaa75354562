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
    fs::copy_file(fs::path(HOLDEM_SOURCE_DIR) / "data" / "gamedata.dat", folder / "gamedata.dat");
    w.Form_Load(folder.AppPath(), false);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // File > New through the new-game and name dialogs.
    Through({ClickIn("lblOK"),
             [](QWidget*) {
               Type("Ann");
               Press(Qt::Key_Return);
             }},
            [] {
              Press(Qt::Key_F, Qt::AltModifier);
              Press(Qt::Key_N);
            });
    HoldTheHand();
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

// What the player did before the keys are pressed.
struct Before {
  const char* name;
  void (frmMainKeysTest::*use)();
};
void PrintTo(const Before& b, std::ostream* os) { *os << b.name; }

class frmMainKeysAfterTest : public frmMainKeysTest,
                             public ::testing::WithParamInterface<Before> {};

// Each table button's key presses it while it is up, and a letter that no
// button claims then opens the menu of that title.
TEST_P(frmMainKeysAfterTest, AccessKeysPressTheTableButtons) {
  (this->*GetParam().use)();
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
    [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace holdem
