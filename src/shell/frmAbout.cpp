#include "shell/frmAbout.h"

#include <QLabel>
#include <QPainter>

#include "resources/Artwork.h"
#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "shell/frmControls.h"

namespace holdem {

namespace {

using ui::Px;

const QColor kDarkBlue(0, 0, 128);
constexpr int kRuleTop = Px(2445);

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  const QSize client = Px(0, 0, 5730, 3555).size();
  MakeBorderlessWindow(this, "frmAbout", client.width(), client.height(), kDarkBlue);
  setWindowTitle("About Texas Hold'em");

  const QFont small = fonts::Make("MS Sans Serif", 8.25);
  QLabel* logo =
      ui::MakePicture(this, "Picture1", Px(120, 120), art::Logo(72, 72, devicePixelRatioF()));
  // Moved to a screen of another scale, the logo is drawn again at its ratio.
  OnScreenChange(this, [this, logo] { logo->setPixmap(art::Logo(72, 72, devicePixelRatioF())); });
  ui::MakeText(this, "Label2", Px(1320, 120), "TM", small, QColor(128, 128, 128));
  ui::MakeText(this, "lblTitle", Px(1770, 240), "VELLMOOR TEXAS HOLD'EM",
               fonts::Make("MS Sans Serif", 9.75, true), Qt::white);
  ui::MakeText(this, "lblVersion", Px(2370, 720), "Version 1.0 for Windows", small, Qt::white);
  ui::MakeWrapped(this, "Label1", Px(1560, 1680, 3885, 690),
                  "Note: For entertainment purposes only. The software maker accepts no "
                  "responsibility for information or strategy presented in this program.",
                  small, Qt::white);
  ui::MakeWrapped(this, "lblDisclaimer", Px(255, 2625, 3870, 825),
                  "Warning: this program is protected by copyright law. Copying or "
                  "distributing it, in whole or in part, without the maker's permission is "
                  "prohibited.",
                  small, Qt::white);

  auto* close = new ClickLabel("[CLOSE]", this, [this] { Act(&AboutBox::lblOK_Click); });
  close->setObjectName("lblOK");
  close->setFont(small);
  close->setAlignment(Qt::AlignCenter);
  QPalette palette = close->palette();
  palette.setColor(QPalette::WindowText, QColor(192, 192, 192));
  close->setPalette(palette);
  close->adjustSize();
  close->move(Px(4920, 3240));
}

void frmAbout::ShowModal(QWidget* parent) {
  auto* box = parent->findChild<frmAbout*>(QString(), Qt::FindDirectChildrenOnly);
  if (!box) box = new frmAbout(parent);
  box->Act(&AboutBox::Show);
  box->exec();
}

void frmAbout::Act(void (AboutBox::*handler)()) {
  (model_.*handler)();
  if (!model_.Visible) hide();
}

void frmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // An etched rule: a grey line over a white one two pixels wide.
  const int left = 6, right = width() - 7;
  p.fillRect(QRect(QPoint(left, kRuleTop), QPoint(right, kRuleTop)), QColor(128, 128, 128));
  p.fillRect(QRect(QPoint(left, kRuleTop + 1), QPoint(right, kRuleTop + 2)), Qt::white);
}

}  // namespace holdem
