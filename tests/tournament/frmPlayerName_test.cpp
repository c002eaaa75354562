#include "tournament/frmPlayerName.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "FakeHost.h"
#include "ModalDriver.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::Key;
using testing::LeftClick;
using testing::WithModal;

class PlayerNameWindow : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom rnd;
  Game game{host, rnd};
  void Show(const std::function<void(QWidget*)>& drive) {
    WithModal([&] { frmPlayerName::ShowModal(PublicVariables(game), nullptr); }, drive);
  }
  static QLineEdit* Box(QWidget* w) { return w->findChild<QLineEdit*>("txtPlayerName"); }
};

void Type(QLineEdit* box, const QString& text) {
  for (const QChar c : text) Key(box, 0, QString(c));
}

// One test, since the window lives for the whole program: each step sees
// what the one before left in it.
TEST_F(PlayerNameWindow, KeepsTheLastNameRefusesQuotesAndAcceptsOnEnter) {
  Show([](QWidget* w) {
    EXPECT_EQ(w->size(), QSize(226, 95));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(128, 128, 128));
    const auto* prompt = w->findChild<QLabel*>("lblPlayer");
    EXPECT_EQ(prompt->text(), "Enter Player's Name");
    EXPECT_EQ(prompt->pos(), QPoint(48, 8));
    EXPECT_EQ(w->findChild<QLabel*>("lblOK")->text(), "[OK]");
    EXPECT_EQ(w->findChild<QLabel*>("lblOK")->pos(), QPoint(96, 64));
    EXPECT_EQ(Box(w)->geometry(), QRect(56, 32, 105, 19));
    EXPECT_EQ(Box(w)->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(Box(w)->text(), "");
    Type(Box(w), "Al \"Ace\"");
    EXPECT_EQ(Box(w)->text(), "Al Ace");
    Box(w)->insert(" \"Jr\"");  // pasted
    EXPECT_EQ(Box(w)->text(), "Al Ace Jr");
    Key(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    Key(Box(w), Qt::Key_Return, "\r");
  });
  EXPECT_EQ(game.sPlayerName, "Al Ace Jr");

  Show([](QWidget* w) {
    EXPECT_EQ(Box(w)->text(), "Al Ace Jr");  // offered again
    Box(w)->setText(" ");
    LeftClick(w->findChild<QLabel*>("lblOK"));
  });
  EXPECT_EQ(game.sPlayerName, " ");  // not trimmed

  Show([](QWidget* w) {
    Box(w)->clear();
    Key(Box(w), Qt::Key_Enter, "\r");
  });
  EXPECT_EQ(game.sPlayerName, "");
}

}  // namespace
}  // namespace holdem
