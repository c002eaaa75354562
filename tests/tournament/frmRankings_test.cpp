#include "tournament/frmRankings.h"

#include <gtest/gtest.h>

#include <QTest>

#include "LiteralText.h"
#include "StandingsFixture.h"
#include "WindowLookup.h"
#include "tournament/StandingsFile.h"

namespace holdem::testing {
namespace {

using frmRankingsTest = StandingsFixture;

QLabel* Label(QWidget& w, const QString& name) { return Find<QLabel>(w, name); }
QString Text(QWidget& w, const QString& name) { return Label(w, name)->text(); }
QColor Colour(QWidget& w, const QString& name) {
  return Label(w, name)->palette().color(QPalette::WindowText);
}

TEST_F(frmRankingsTest, ControlsSitAtTheirPlaces) {
  Field(8);
  ASSERT_TRUE(game.WriteStandingsFile());
  frmRankings w(PublicVariables(game), nullptr);
  ASSERT_TRUE(w.Loaded());
  ExpectFixedBorder(w, {355, 513}, QColor(0, 0, 0));
  struct Case {
    const char* name;
    QPoint at;
  };
  const Case cases[] = {{"Label2", {136, 8}},       {"lblRank(1)", {16, 40}},
                        {"lblName(1)", {56, 40}},   {"lblRank(25)", {16, 424}},
                        {"lblRank(26)", {16, 456}}, {"lblName(26)", {56, 456}},
                        {"lblPage", {56, 488}},     {"lblPrevious", {144, 488}},
                        {"lblNext", {216, 488}},    {"lblClose", {296, 488}}};
  for (const auto& c : cases) EXPECT_EQ(Find(w, c.name)->pos(), c.at) << c.name;
  auto* bank = Label(w, "lblBank(1)");
  EXPECT_EQ(bank->geometry().left(), 264);
  EXPECT_EQ(bank->geometry().right() + 1, 333);
  EXPECT_TRUE(bank->alignment() & Qt::AlignRight);
  EXPECT_EQ(bank->y(), 40);

  const QFont title = Label(w, "Label2")->font();
  EXPECT_EQ(title.pixelSize(), 16);
  EXPECT_TRUE(title.bold());
  EXPECT_EQ(title.family(), "Liberation Serif");
  EXPECT_EQ(Label(w, "lblName(3)")->font().pixelSize(), 13);
  EXPECT_EQ(Colour(w, "Label2"), QColor(224, 224, 224));
  // Nobody on another page: the pinned row is hidden, and so is paging.
  EXPECT_TRUE(Label(w, "lblName(26)")->isHidden());
  EXPECT_FALSE(Label(w, "lblNext")->isEnabled());
  EXPECT_FALSE(Label(w, "lblPrevious")->isEnabled());
  EXPECT_TRUE(Label(w, "lblClose")->isEnabled());
}

TEST_F(frmRankingsTest, ClicksPageThroughTheModel) {
  Field(80);
  game.roster.PlayerBank[1] = 100;  // last of 80 with chips: page 4
  ASSERT_TRUE(game.WriteStandingsFile());
  frmRankings w(PublicVariables(game), nullptr);
  w.show();
  EXPECT_EQ(Text(w, "lblPage"), "Page 1");
  EXPECT_EQ(Text(w, "lblRank(26)"), "80");
  EXPECT_EQ(Colour(w, "lblName(26)"), QColor(255, 255, 0));
  EXPECT_EQ(Colour(w, "lblName(1)"), QColor(224, 224, 224));

  Click(w, "lblPrevious");  // disabled on page 1
  EXPECT_EQ(w.Model().CurPage, 1);
  for (int page = 2; page <= 4; ++page) Click(w, "lblNext");
  EXPECT_EQ(Text(w, "lblPage"), "Page 4");
  EXPECT_EQ(Text(w, "lblName(5)"), "Ann");
  EXPECT_EQ(Text(w, "lblBank(5)"), "100");
  EXPECT_EQ(Colour(w, "lblName(5)"), QColor(255, 255, 0));
  EXPECT_TRUE(Label(w, "lblName(26)")->isHidden());
  EXPECT_EQ(Text(w, "lblRank(6)"), "");
  EXPECT_FALSE(Label(w, "lblNext")->isEnabled());
  Click(w, "lblNext");
  EXPECT_EQ(w.Model().CurPage, 4);

  Click(w, "lblPrevious");
  EXPECT_EQ(Text(w, "lblPage"), "Page 3");
  EXPECT_TRUE(Label(w, "lblNext")->isEnabled());

  Click(w, "lblClose");
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(frmRankingsTest, NamesAreShownAsTyped) {
  Field(80);
  game.roster.PlayerName[1] = kMarkupName;
  game.roster.PlayerBank[1] = 100;  // last: in the pinned row on page 1
  game.roster.PlayerName[2] = kMarkupName;
  ASSERT_TRUE(game.WriteStandingsFile());
  frmRankings w(PublicVariables(game), nullptr);
  EXPECT_EQ(Text(w, "lblName(26)"), kMarkupName);
  ExpectLiteral(Label(w, "lblName(26)"));
  for (int r = 1; r <= 25; ++r) ExpectLiteral(Label(w, QStringLiteral("lblName(%1)").arg(r)));
}

// A name too wide for its column shows its beginning and ends in an ellipsis,
// in a row of the page and in the pinned row.
TEST_F(frmRankingsTest, LongNamesAreCutAtTheirEnd) {
  const QString longName = "Maximilian Alexander Fitzgerald-Worthington the Third";
  Field(80);
  game.roster.PlayerName[1] = longName.toStdString();
  game.roster.PlayerBank[1] = 100;  // last: in the pinned row on page 1
  game.roster.PlayerName[2] = longName.toStdString();
  game.roster.PlayerBank[2] = 20000;  // first
  ASSERT_TRUE(game.WriteStandingsFile());
  frmRankings w(PublicVariables(game), nullptr);
  for (const char* row : {"lblName(1)", "lblName(26)"}) {
    SCOPED_TRACE(row);
    QLabel* label = Label(w, row);
    const QString shown = label->text();
    EXPECT_TRUE(shown.startsWith("Maximilian")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    EXPECT_EQ(label->geometry().left(), 56);
  }
  EXPECT_EQ(Text(w, "lblName(2)"), "P3");
}

TEST_F(frmRankingsTest, AnUnreadableFileShowsTheMessageAndNoWindow) {
  WriteFile("9,0,0,0\r\n");
  frmRankings::ShowModal(PublicVariables(game), nullptr);  // returns at once: nothing to show
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  EXPECT_EQ(host.msgBoxes[0].text, kStandingsNotShown);
}

}  // namespace
}  // namespace holdem::testing
