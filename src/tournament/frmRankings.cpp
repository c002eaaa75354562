#include "tournament/frmRankings.h"

#include "resources/Fonts.h"
#include "tournament/frmFieldWidgets.h"

namespace holdem {

namespace {

const QColor kBackground(0, 0, 0);

int RowTop(int r) { return r == kPinnedRow ? 456 : 40 + 16 * (r - 1); }

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect rect, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // names are shown as typed
  label->setFont(font);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setGeometry(rect);
  return label;
}

}  // namespace

frmRankings::frmRankings(PublicVariables game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), model_(game) {
  QWidget* client = MakeFixedBorderWindow(this, "frmRankings", 355, 513, kBackground);
  const QFont rowFont = fonts::Make("MS Sans Serif", 9.75);
  const QFont smallFont = fonts::Make("MS Sans Serif", 8.25);

  auto* title = new QLabel("Standings", client);
  title->setObjectName("Label2");
  title->setFont(fonts::Make("Times New Roman", 12, true));
  title->move(136, 8);
  title->adjustSize();
  SetTextColour(title, ToQColor(kLightGrey));

  for (int r = 1; r <= kPinnedRow; ++r) {
    const QString index = QStringLiteral("(%1)").arg(r);
    const int y = RowTop(r);
    lblRank_[r] = MakeLabel(client, "lblRank" + index, {16, y, 40, 16}, rowFont);
    lblName_[r] = MakeLabel(client, "lblName" + index, {56, y, 204, 16}, rowFont);
    lblBank_[r] = MakeLabel(client, "lblBank" + index, {264, y, 69, 16}, rowFont, Qt::AlignRight);
  }

  // The rules under the title and above the pinned row.
  for (int y : {32, 448}) {
    auto* rule = new QWidget(client);
    MakeBorderlessWindow(rule, y == 32 ? "Line1" : "Line2", 321, 2, ToQColor(kLightGrey));
    rule->move(16, y - 1);
  }

  lblPage_ = MakeLabel(client, "lblPage", {56, 488, 80, 16}, smallFont);
  SetTextColour(lblPage_, ToQColor(kLightGrey));
  const auto button = [&](const char* name, const char* text, int x, void (Standings::*handler)()) {
    auto* label = MakeBracketLabel(client, name, text, x, 488, smallFont, ToQColor(kLightGrey),
                                   kBackground, [this, handler] { Act(handler); });
    label->setFixedHeight(16);  // level with "Page"
    return label;
  };
  lblPrevious_ = button("lblPrevious", "[PREVIOUS]", 144, &Standings::lblPrevious_Click);
  lblNext_ = button("lblNext", "[NEXT]", 216, &Standings::lblNext_Click);
  lblClose_ = button("lblClose", "[CLOSE]", 296, &Standings::lblClose_Click);

  loaded_ = model_.Form_Load();
  Mirror();
}

void frmRankings::Mirror() {
  for (int r = 1; r <= kPinnedRow; ++r) {
    for (QLabel* label : {lblRank_[r], lblName_[r], lblBank_[r]})
      SetTextColour(label, ToQColor(model_.RowColor[r]));
    ShowLabel(lblRank_[r], model_.lblRank[r]);
    ShowElidedLabel(lblName_[r], model_.lblName[r]);
    ShowLabel(lblBank_[r], model_.lblBank[r]);
  }
  ShowLabel(lblPage_, model_.lblPage);
  lblPrevious_->setEnabled(model_.lblPrevious.Enabled);
  lblNext_->setEnabled(model_.lblNext.Enabled);
  lblClose_->setEnabled(model_.lblClose.Enabled);
  if (model_.Unloaded) done(QDialog::Accepted);
}

void frmRankings::Act(void (Standings::*handler)()) {
  (model_.*handler)();
  Mirror();
}

void frmRankings::ShowModal(PublicVariables game, QWidget* parent) {
  frmRankings window(game, parent);
  if (!window.Loaded()) return;
  CentreOnParent(&window, parent);
  window.exec();
}

}  // namespace holdem
