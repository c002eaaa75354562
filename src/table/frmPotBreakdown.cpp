#include "table/frmPotBreakdown.h"

#include <QFrame>
#include <QLabel>

#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "table/Types.h"

namespace holdem {

namespace {

constexpr int kNameX = 72;
constexpr int kTotalX = 90;
constexpr int kAmountX = 136;
constexpr int kLineCentre = (56 + 200) / 2;

QFont Font(bool bold = false) { return fonts::Make("MS Sans Serif", 9.75, bold); }

QLabel* Text(QWidget* parent, const char* name, const QString& text, int x, int y,
             bool bold = false) {
  return PlaceLabel(new QLabel(text, parent), name, Font(bold), Qt::white, x, y);
}

// The width a label sized to this text takes.
int TextWidth(const QString& text) {
  QLabel probe(text);
  probe.setFont(Font());
  return probe.sizeHint().width();
}

// A right-aligned label keeps its right edge as it sizes to its text. A text
// too long for the room left of that edge is cut short at the window's left
// edge, keeping its beginning, so that it is read and stays in the window.
void AlignRight(QLabel* label, int right) {
  const int left = right - label->width();
  if (left >= 0) {
    label->move(left, label->y());
    return;
  }
  SetElidedText(label, label->text(), right);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setGeometry(0, label->y(), right, label->height());
}

void Line(QWidget* parent, const char* name, int y) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setGeometry(56, y, 200 - 56 + 1, 1);
  line->setStyleSheet("background: white;");
}

QString Dollars(int32_t amount) { return "$" + QString::fromStdString(FormatMoney(amount)); }

}  // namespace

frmPotBreakdown::frmPotBreakdown(PublicVariables game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  MakeGreyWindow(this, "frmPotBreakdown", 256, 223);

  auto* heading = Text(this, "lblName10", "Pot Breakdown", 73, 8, true);
  heading->move(kLineCentre - heading->width() / 2, 8);
  Line(this, "Line2", 29);

  // The names end where their design text, placed at its design position,
  // ends; "Total:" never changes and stands at its own position.
  const int nameRight = kNameX + TextWidth("Player 0:");

  // Form_Load: the copies the main window keeps for seats 1..8.
  for (int k = 1; k <= 8; ++k) {
    const int y = 32 + 16 * (k - 1);
    const QByteArray nameId = "lblName" + QByteArray::number(k);
    const QByteArray amountId = "lblInPot" + QByteArray::number(k);
    AlignRight(Text(this, nameId, QString::fromStdString(game.GetPName(k)), kNameX, y), nameRight);
    Text(this, amountId, Dollars(game.GetPBetTotal(k)), kAmountX, y);
  }
  Line(this, "Line1", 163);
  Text(this, "lblName9", "Total:", kTotalX, 168);
  Text(this, "lblInPot9", Dollars(game.GetT1Pot()), kAmountX, 168);

  PlaceLabel(new ClickLabel("[Close]", this, [this] { accept(); }), "lblClose",
             fonts::Make("MS Sans Serif", 9.75), Qt::white, 202, 200);
}

void frmPotBreakdown::ShowModal(PublicVariables game, QWidget* parent) {
  frmPotBreakdown dialog(game, parent);
  CentreOnParent(&dialog, parent);
  dialog.exec();
}

}  // namespace holdem
