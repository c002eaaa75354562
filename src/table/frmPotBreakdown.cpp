#include "table/frmPotBreakdown.h"

#include <QFrame>
#include <QLabel>

#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "table/Game.h"

namespace holdem {

namespace {

constexpr int kNameRight = 132;  // names and "Total:" end here, before the amounts
constexpr int kAmountX = 136;
constexpr int kLineCentre = (56 + 200) / 2;

QLabel* Text(QWidget* parent, const char* name, const QString& text, int x, int y,
             bool bold = false) {
  return PlaceLabel(new QLabel(text, parent), name, fonts::Make("MS Sans Serif", 9.75, bold),
                    Qt::white, x, y);
}

// Right-aligned labels keep their right edge as they size to their text.
void AlignRight(QLabel* label, int right) { label->move(right - label->width(), label->y()); }

void Line(QWidget* parent, const char* name, int y) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setGeometry(56, y, 200 - 56 + 1, 1);
  line->setStyleSheet("background: white;");
}

QString Dollars(int32_t amount) { return "$" + QString::fromStdString(FormatMoney(amount)); }

}  // namespace

frmPotBreakdown::frmPotBreakdown(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  MakeGreyWindow(this, "frmPotBreakdown", 256, 223);

  auto* heading = Text(this, "lblName10", "Pot Breakdown", 73, 8, true);
  heading->move(kLineCentre - heading->width() / 2, 8);
  Line(this, "Line2", 29);

  // Form_Load: the copies the main window keeps for seats 1..8.
  for (int k = 1; k <= 8; ++k) {
    const int y = 32 + 16 * (k - 1);
    const QByteArray nameId = "lblName" + QByteArray::number(k);
    const QByteArray amountId = "lblInPot" + QByteArray::number(k);
    AlignRight(Text(this, nameId, QString::fromStdString(game.GetPName(k)), 72, y), kNameRight);
    Text(this, amountId, Dollars(game.GetPBetTotal(k)), kAmountX, y);
  }
  Line(this, "Line1", 163);
  AlignRight(Text(this, "lblName9", "Total:", 90, 168), kNameRight);
  Text(this, "lblInPot9", Dollars(game.GetT1Pot()), kAmountX, 168);

  PlaceLabel(new ClickLabel("[Close]", this, [this] { accept(); }), "lblClose",
             fonts::Make("MS Sans Serif", 9.75), Qt::white, 202, 200);
}

void frmPotBreakdown::ShowModal(Game& game, QWidget* parent) {
  frmPotBreakdown dialog(game, parent);
  CentreOnParent(&dialog, parent);
  dialog.exec();
}

}  // namespace holdem
