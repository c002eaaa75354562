#include "shell/frmTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "resources/Fonts.h"
#include "resources/PagePictures.h"
#include "shell/frmControls.h"

namespace holdem {

namespace {

using ui::Px;

// A white panel with a sunken edge, for the light bulb and the tip.
QFrame* MakePanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName("Picture1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(Px(120, 120, 3735, 2235));
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Qt::white);
  panel->setPalette(palette);
  return panel;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect box) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFont(fonts::Make("MS Sans Serif", 8.25));
  button->setGeometry(box);
  return button;
}

// The tip's place on the panel.
constexpr QRect kTipBox = Px(180, 840, 3255, 1155);

// A tip too long for its box takes the panel down to its bottom edge, then
// smaller type, so that it is read whole.
void FitTip(QLabel* label, const QFont& designFont) {
  const int roomBelow = label->parentWidget()->height() - 6 - kTipBox.top();
  QFont font = designFont;
  label->setFont(font);
  label->resize(kTipBox.size());
  const auto needed = [label] { return label->heightForWidth(kTipBox.width()); };
  if (needed() <= kTipBox.height()) return;
  while (needed() > roomBelow && font.pixelSize() > 9) {
    font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
  }
  label->resize(kTipBox.width(), roomBelow);
}

}  // namespace

frmTip::frmTip(const TipInputs& inputs, QWidget* parent, std::function<void()> onGameChanged)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowContextHelpButtonHint),
      model_(inputs),
      onGameChanged_(std::move(onGameChanged)) {
  setObjectName("frmTip");
  setWindowTitle("Tip of the Day");
  resize(Px(0, 0, 5415, 2700).size());

  QFrame* panel = MakePanel(this);
  ui::MakePicture(panel, "imgLightBulb", QPoint(3, 3), art::LightBulb(devicePixelRatioF()));
  const QFont font = fonts::Make("MS Sans Serif", 9.75);
  ui::MakeText(panel, "Label1", Px(540, 180), "Did you know...", font, Qt::black);
  lblTipText_ = ui::MakeWrapped(panel, "lblTipText", kTipBox, "", font, Qt::black);

  QPushButton* ok = MakeButton(this, "cmdOK", "OK", Px(4080, 120, 1215, 375));
  QPushButton* next = MakeButton(this, "cmdNextTip", "&Next Tip", Px(4080, 600, 1215, 375));
  ok->setDefault(true);
  chkLoadTipsAtStartup_ = new QCheckBox("&Show Tips at Startup", this);
  chkLoadTipsAtStartup_->setObjectName("chkLoadTipsAtStartup");
  chkLoadTipsAtStartup_->setFont(fonts::Make("MS Sans Serif", 8.25));
  chkLoadTipsAtStartup_->setGeometry(Px(120, 2400, 2055, 315));
  chkLoadTipsAtStartup_->setChecked(true);

  connect(ok, &QPushButton::clicked, this, [this] {
    model_.cmdOK_Click();
    Mirror();
  });
  connect(next, &QPushButton::clicked, this, [this] {
    model_.cmdNextTip_Click();
    Mirror();
  });
  connect(chkLoadTipsAtStartup_, &QCheckBox::toggled, this, [this](bool checked) {
    model_.chkLoadTipsAtStartup = checked;
    model_.chkLoadTipsAtStartup_Click();
    if (onGameChanged_) onGameChanged_();
  });

  model_.Form_Load();
  Mirror();
}

void frmTip::ShowModal(const TipInputs& inputs, QWidget* parent,
                       std::function<void()> onGameChanged) {
  frmTip tip(inputs, parent, std::move(onGameChanged));
  tip.exec();
}

void frmTip::Mirror() {
  const QString tip = QString::fromStdString(model_.lblTipText);
  if (lblTipText_->text() != tip) {
    lblTipText_->setText(tip);
    FitTip(lblTipText_, fonts::Make("MS Sans Serif", 9.75));
  }
  chkLoadTipsAtStartup_->setChecked(model_.chkLoadTipsAtStartup);
  if (model_.Unloaded && isVisible()) QDialog::done(QDialog::Accepted);
}

// Esc, the close box and OK all unload the window.
void frmTip::done(int result) {
  model_.cmdOK_Click();
  QDialog::done(result);
}

}  // namespace holdem
