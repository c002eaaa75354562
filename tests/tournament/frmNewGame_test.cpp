#include "tournament/frmNewGame.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "FakeHost.h"
#include "ModalDriver.h"
#include "table/Game.h"

namespace holdem {
namespace {

using testing::LeftClick;
using testing::WithModal;

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

class NewGameWindow : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom rnd;
  Game game{host, rnd};
  void Show(const std::function<void(QWidget*)>& drive) {
    WithModal([&] { frmNewGame::ShowModal(PublicVariables(game), nullptr); }, drive);
  }
};

TEST_F(NewGameWindow, IsLaidOutAsDesigned) {
  game.GameSpeed = 3;
  Show([](QWidget* w) {
    EXPECT_EQ(w->size(), QSize(312, 174));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 0, 128));
    const std::tuple<const char*, const char*, QPoint> labels[] = {
        {"Label1", "Game Type:", {72, 19}},
        {"lblTourneySize", "Players In Tournament:", {28, 59}},
        {"Label2", "Game Speed:", {72, 99}},
        {"lblOK", "[OK]", {208, 152}},
        {"lblCancel", "[CANCEL]", {256, 152}},
    };
    for (const auto& [name, text, at] : labels) {
      const auto* label = w->findChild<QLabel*>(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->text(), text);
      EXPECT_EQ(label->pos(), at) << name;
      EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << name;
      EXPECT_LE(label->geometry().right(), 311) << name;
    }
    const std::tuple<const char*, QStringList, QString, int> lists[] = {
        {"cbGameType", {"Single Table", "Tournament"}, "Single Table", 16},
        {"cbPlayers", {"80", "200", "1,000"}, "80", 56},
        {"cbSpeed", {"Fast", "Medium", "Slow"}, "Slow", 96},
    };
    for (const auto& [name, items, shown, y] : lists) {
      const auto* box = w->findChild<QComboBox*>(name);
      ASSERT_NE(box, nullptr) << name;
      EXPECT_EQ(Items(box), items);
      EXPECT_EQ(box->currentText(), shown);
      EXPECT_EQ(box->pos(), QPoint(176, y));
      EXPECT_FALSE(box->isEditable());
    }
    EXPECT_FALSE(w->findChild<QComboBox*>("cbPlayers")->isEnabled());
    LeftClick(w->findChild<QLabel*>("lblCancel"));
  });
}

TEST_F(NewGameWindow, OkTakesTheChoiceAndOnlyTheButtonsCloseIt) {
  game.Hand = 5;
  game.SavedGamePath = "old.sgf";
  Show([](QWidget* w) {
    auto* type = w->findChild<QComboBox*>("cbGameType");
    auto* players = w->findChild<QComboBox*>("cbPlayers");
    type->setCurrentText("Tournament");
    EXPECT_TRUE(players->isEnabled());
    players->setCurrentText("1,000");
    w->findChild<QComboBox*>("cbSpeed")->setCurrentText("Fast");
    testing::Key(w, Qt::Key_Escape);
    w->close();
    EXPECT_TRUE(w->isVisible());
    LeftClick(w->findChild<QLabel*>("lblOK"));
  });
  EXPECT_FALSE(game.NewGameCanceled);
  EXPECT_EQ(game.Players, 1000);
  EXPECT_EQ(game.GameSpeed, 1);
  EXPECT_EQ(game.Hand, 0);
  EXPECT_EQ(game.SavedGamePath, "");

  // Opened again, it shows its defaults; a single table ignores the list.
  Show([](QWidget* w) {
    EXPECT_EQ(w->findChild<QComboBox*>("cbGameType")->currentText(), "Single Table");
    EXPECT_EQ(w->findChild<QComboBox*>("cbPlayers")->currentText(), "80");
    EXPECT_EQ(w->findChild<QComboBox*>("cbSpeed")->currentText(), "Fast");
    w->findChild<QComboBox*>("cbPlayers")->setCurrentText("200");
    LeftClick(w->findChild<QLabel*>("lblOK"));
  });
  EXPECT_EQ(game.Players, 8);
}

TEST_F(NewGameWindow, CancelChangesNothingButTheFlag) {
  game.Players = 200;
  game.GameSpeed = 2;
  game.Hand = 7;
  game.SavedGamePath = "kept.sgf";
  Show([](QWidget* w) {
    w->findChild<QComboBox*>("cbGameType")->setCurrentText("Tournament");
    w->findChild<QComboBox*>("cbSpeed")->setCurrentText("Slow");
    LeftClick(w->findChild<QLabel*>("lblCancel"));
  });
  EXPECT_TRUE(game.NewGameCanceled);
  EXPECT_EQ(game.Players, 200);
  EXPECT_EQ(game.GameSpeed, 2);
  EXPECT_EQ(game.Hand, 7);
  EXPECT_EQ(game.SavedGamePath, "kept.sgf");
}

}  // namespace
}  // namespace holdem
