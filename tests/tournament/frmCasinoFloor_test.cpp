#include "tournament/frmCasinoFloor.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <algorithm>

#include "LiteralText.h"
#include "StandingsFixture.h"
#include "WindowLookup.h"
#include "tournament/StandingsFile.h"

namespace holdem::testing {
namespace {

using frmCasinoFloorTest = StandingsFixture;

// The colour a shape shows, read from the screen.
QColor Shown(QWidget* shape) {
  return shape->grab().toImage().pixelColor(shape->width() / 2, shape->height() / 2);
}

TEST_F(frmCasinoFloorTest, ControlsSitAtTheirPlaces) {
  Field(80);
  ASSERT_TRUE(game.WriteStandingsFile());
  frmCasinoFloor w(PublicVariables(game), nullptr);
  ASSERT_TRUE(w.Loaded());
  ExpectFixedBorder(w, {494, 459}, QColor(64, 64, 64));
  struct Case {
    const char* name;
    QRect rect;  // an empty size: only the position is checked
  };
  const Case cases[] = {
      {"sTable(1)", {16, 72, 73, 41}},  {"sTable(5)", {16, 328, 73, 41}},
      {"sTable(6)", {112, 72, 73, 41}}, {"sTable(25)", {400, 328, 73, 41}},
      {"sSeat(1)", {48, 104, 8, 8}},    {"sSeat(4)", {24, 72, 8, 8}},
      {"sSeat(200)", {456, 360, 8, 8}}, {"Swatch(1)", {16, 387, 8, 8}},
      {"Swatch(4)", {16, 435, 8, 8}},   {"lblPlayers", {160, 16, 0, 0}},
      {"lblRoom", {216, 48, 0, 0}},     {"lblPrevious", {296, 408, 0, 0}},
      {"lblNext", {368, 408, 0, 0}},    {"lblClose", {440, 408, 0, 0}},
  };
  for (const auto& c : cases) {
    QWidget* control = Find(w, c.name);
    if (c.rect.isEmpty()) {
      EXPECT_EQ(control->pos(), c.rect.topLeft()) << c.name;
    } else {
      EXPECT_EQ(control->geometry(), c.rect) << c.name;
    }
  }
  EXPECT_EQ(Find<QLabel>(w, "lblTable(1)")->geometry().center(),
            Find(w, "sTable(1)")->geometry().center());
  EXPECT_EQ(Find<QLabel>(w, "lblTable(1)")->text(), "1");
  EXPECT_EQ(Find<QLabel>(w, "lblPlayers")->text(), "Players Remaining: 80");
  EXPECT_EQ(Find<QLabel>(w, "Legend(1)")->text(), "Ann");
  EXPECT_EQ(Find<QLabel>(w, "lblRoom")->font().pixelSize(), 13);
  EXPECT_TRUE(Find<QLabel>(w, "lblRoom")->font().bold());
  EXPECT_TRUE(Find(w, "lblSeatData")->isHidden());
  EXPECT_FALSE(Find(w, "sSeat(81)")->isEnabled());
  EXPECT_EQ(Shown(Find(w, "sSeat(1)")), QColor(255, 255, 0));
  EXPECT_EQ(Shown(Find(w, "sSeat(2)")), QColor(255, 0, 0));
  EXPECT_EQ(Shown(Find(w, "sSeat(81)")), QColor(64, 0, 0));
  EXPECT_EQ(Shown(Find(w, "Swatch(3)")), QColor(128, 0, 0));

  // Flat colours: no shading and no rim, on tables and seats alike.
  struct Flat {
    const char* shape;
    QColor colour;
  };
  for (const Flat& f : {Flat{"sTable(1)", {0, 128, 0}}, Flat{"sTable(11)", {0, 64, 0}},
                        Flat{"sSeat(2)", {255, 0, 0}}, Flat{"Swatch(1)", {255, 255, 0}}}) {
    QWidget* shape = Find(w, f.shape);
    const QImage shown = shape->grab().toImage();
    const int x = shape->width() / 2, y = shape->height() / 2;
    for (QPoint at : {QPoint(x, 0), QPoint(x, y), QPoint(x, shape->height() - 1), QPoint(0, y),
                      QPoint(shape->width() - 1, y)})
      EXPECT_EQ(shown.pixelColor(at), f.colour) << f.shape << " at " << at.x() << "," << at.y();
  }
}

TEST_F(frmCasinoFloorTest, ClicksReachTheModel) {
  Field(1000);
  Seat(7, "Ann", 2500, 0, 7);
  Out(12, 1000);
  ASSERT_TRUE(game.WriteStandingsFile());
  frmCasinoFloor w(PublicVariables(game), nullptr);
  w.show();
  auto* data = Find<QLabel>(w, "lblSeatData");

  Click(w, "sSeat(7)");
  EXPECT_EQ(w.Model().SelSeat, 7);
  EXPECT_EQ(Shown(Find(w, "sSeat(7)")), QColor(255, 255, 255));
  EXPECT_TRUE(data->isVisible());
  EXPECT_EQ(data->text(), "#7 Ann   $2,500");
  EXPECT_EQ(data->pos(), QPoint(18, 55));
  // A single border round the text, in the desktop's colours for a window.
  const QPalette desktop = QGuiApplication::palette();
  const QImage label = data->grab().toImage();
  EXPECT_EQ(label.pixelColor(0, data->height() / 2), desktop.color(QPalette::Text));
  EXPECT_EQ(label.pixelColor(2, 2), desktop.color(QPalette::Base));
  EXPECT_EQ(data->palette().color(QPalette::WindowText), desktop.color(QPalette::Text));

  Click(w, "sSeat(12)");  // out of the game: no click
  EXPECT_EQ(w.Model().SelSeat, 7);

  Click(w, "lblPrevious");  // disabled in room 1
  EXPECT_EQ(w.Model().CurRoom, 1);
  Click(w, "lblNext");
  EXPECT_EQ(Find<QLabel>(w, "lblRoom")->text(), "Room: 2");
  EXPECT_EQ(Find<QLabel>(w, "lblTable(1)")->text(), "26");
  EXPECT_FALSE(data->isVisible());
  EXPECT_TRUE(Find(w, "lblPrevious")->isEnabled());

  Click(w, "lblClose");
  EXPECT_FALSE(w.isVisible());
}

TEST_F(frmCasinoFloorTest, SeatDataNearTheRightEdgeStaysInTheWindow) {
  Field(200);
  Seat(200, "Bartholomew Fairweather-Smythe", 12345678, 0, 200);
  ASSERT_TRUE(game.WriteStandingsFile());
  frmCasinoFloor w(PublicVariables(game), nullptr);
  w.show();
  Click(w, "sSeat(200)");
  auto* data = Find<QLabel>(w, "lblSeatData");
  EXPECT_EQ(data->y(), 311);
  EXPECT_LE(data->geometry().right(), w.width() - 1);
  EXPECT_GE(data->x(), 1);
}

// The beginning of name, then "…".
void ExpectCutShort(const QString& shown, const QString& name) {
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.size() > 1 && name.startsWith(shown.chopped(1))) << shown.toStdString();
}

// Run also on a screen scaled to 200 % (QT_SCALE_FACTOR=2). A name as long
// as the name box allows is cut short with "…" so that the seat data and the
// legend stay inside the window, the player's number and chips whole.
TEST_F(frmCasinoFloorTest, LongNamesFitTheFloorAtTheScreensScale) {
  QString spaced;
  while (spaced.size() < 300) spaced += "Bartholomew Fairweather ";
  const QString solid(300, 'W');
  struct Case {
    int seat;  // left of the room, and at its right edge
    QString name;
  };
  for (const Case& c : {Case{7, spaced}, Case{200, spaced}, Case{7, solid}, Case{200, solid}}) {
    SCOPED_TRACE(c.seat);
    Field(200);
    Seat(1, c.name.toStdString(), 10000, 0, 1);
    Seat(c.seat, c.name.toStdString(), 12345678, 0, c.seat);
    ASSERT_TRUE(game.WriteStandingsFile());
    frmCasinoFloor w(PublicVariables(game), nullptr);
    w.show();
    Click(w, QString("sSeat(%1)").arg(c.seat));
    QWidget* client = Find(w, "client");
    const QRect inside = client->rect().adjusted(1, 0, -1, 0);

    auto* data = Find<QLabel>(w, "lblSeatData");
    const QString text = data->text();
    const QString head = QString("#%1 ").arg(c.seat), tail = "   $12,345,678";
    ASSERT_TRUE(text.startsWith(head) && text.endsWith(tail)) << text.toStdString();
    ExpectCutShort(text.mid(head.size(), text.size() - head.size() - tail.size()), c.name);
    EXPECT_TRUE(inside.contains(data->geometry())) << text.toStdString();
    EXPECT_EQ(data->size(), data->sizeHint());
    // Cut only as far as the window needs: the box spans it, less a letter.
    EXPECT_GT(data->width(), inside.width() - data->fontMetrics().horizontalAdvance("W…"));
    const Point at = w.Model().SeatDataPosition;
    EXPECT_EQ(data->pos(), QPoint(std::min(at.X, inside.right() + 1 - data->width()), at.Y));

    auto* legend = Find<QLabel>(w, "Legend(1)");
    ExpectCutShort(legend->text(), c.name);
    EXPECT_EQ(legend->x(), 29);
    EXPECT_TRUE(inside.contains(legend->geometry()));
    EXPECT_EQ(legend->size(), legend->sizeHint());
    EXPECT_EQ(Find<QLabel>(w, "Legend(2)")->text(), "Computer Player");
  }
}

TEST_F(frmCasinoFloorTest, NamesAreShownAsTyped) {
  Field(8);
  game.roster.PlayerName[1] = kMarkupName;
  game.roster.PlayerName[2] = kMarkupName;
  ASSERT_TRUE(game.WriteStandingsFile());
  frmCasinoFloor w(PublicVariables(game), nullptr);
  w.show();
  EXPECT_EQ(Find<QLabel>(w, "Legend(1)")->text(), kMarkupName);
  ExpectLiteral(Find<QLabel>(w, "Legend(1)"));
  Click(w, "sSeat(2)");
  EXPECT_EQ(Find<QLabel>(w, "lblSeatData")->text(), QString("#2 %1   $10,000").arg(kMarkupName));
  ExpectLiteral(Find<QLabel>(w, "lblSeatData"));
}

TEST_F(frmCasinoFloorTest, AnUnreadableFileShowsTheMessageAndNoWindow) {
  frmCasinoFloor::ShowModal(PublicVariables(game), nullptr);  // no file written at all
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  EXPECT_EQ(host.msgBoxes[0].text, kFloorNotShown);
}

}  // namespace
}  // namespace holdem::testing
