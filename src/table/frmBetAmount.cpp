#include "table/frmBetAmount.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "resources/Fonts.h"
#include "resources/Widgets.h"

namespace holdem {

namespace {
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& text,
                  Qt::Alignment align = Qt::AlignLeft) {
  QLabel* label = PlaceLabel(new QLabel(text, parent), name, fonts::Make("MS Sans Serif", 9.75),
                             QColor(0, 0, 128), x, y);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, 57, 25);
  // No button is the window's default; Enter presses the button that has
  // the focus, as in any dialog (in the text box the key filter takes it).
  button->setAutoDefault(true);
  button->setDefault(false);
  return button;
}
}  // namespace

frmBetAmount::frmBetAmount(PublicVariables game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(game) {
  MakeBorderlessWindow(this, "frmBetAmount", 280, 169, Qt::white);

  lblToCall_ = MakeLabel(this, "lblToCall", 19, 8, "", Qt::AlignHCenter);
  lblToCallAmount_ = MakeLabel(this, "lblToCallAmount", 136, 8, "");
  lblMaxRaise_ = MakeLabel(this, "lblMaxRaise", 19, 40, "", Qt::AlignHCenter);
  lblMaxRaiseAmount_ = MakeLabel(this, "lblMaxRaiseAmount", 136, 40, "");
  lblBetAmount_ = MakeLabel(this, "lblBetAmount", 16, 72, "");
  MakeLabel(this, "lblDollarSign", 96, 96, "$");

  txtBetAmount_ = new QLineEdit(this);
  txtBetAmount_->setObjectName("txtBetAmount");
  txtBetAmount_->setGeometry(104, 96, 65, 19);
  txtBetAmount_->setFont(fonts::Make("MS Sans Serif", 8.25));
  txtBetAmount_->setStyleSheet("color: black; background: white;");
  txtBetAmount_->installEventFilter(this);
  connect(txtBetAmount_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.txtBetAmount = text.toStdString(); });

  auto* ok = MakeButton(this, "cmdOK", "&OK", 88, 136);
  auto* cancel = MakeButton(this, "cmdCancel", "&Cancel", 160, 136);
  auto* betMax = MakeButton(this, "cmdBetMax", "&Bet Max", 184, 96);
  connect(ok, &QPushButton::clicked, this, [this] { Act(&BetAmountDialog::cmdOK_Click); });
  connect(cancel, &QPushButton::clicked, this, [this] { Act(&BetAmountDialog::cmdCancel_Click); });
  connect(betMax, &QPushButton::clicked, this, [this] { Act(&BetAmountDialog::cmdBetMax_Click); });
  setTabOrder(txtBetAmount_, ok);
  setTabOrder(ok, cancel);
  setTabOrder(cancel, betMax);

  Mirror();
  txtBetAmount_->setFocus();
}

void frmBetAmount::Mirror() {
  setWindowTitle(QString::fromStdString(model_.Caption));
  const auto set = [](QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
  };
  set(lblToCall_, model_.lblToCall);
  set(lblToCallAmount_, model_.lblToCallAmount);
  lblToCall_->setVisible(model_.ToCallVisible);
  lblToCallAmount_->setVisible(model_.ToCallVisible);
  set(lblMaxRaise_, model_.lblMaxRaise);
  set(lblMaxRaiseAmount_, model_.lblMaxRaiseAmount);
  set(lblBetAmount_, model_.lblBetAmount);
  const QString text = QString::fromStdString(model_.txtBetAmount);
  if (txtBetAmount_->text() != text) txtBetAmount_->setText(text);
  if (model_.Unloaded) done(QDialog::Accepted);
}

void frmBetAmount::Act(void (BetAmountDialog::*handler)()) {
  (model_.*handler)();
  Mirror();
}

bool frmBetAmount::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtBetAmount_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys that type no character (arrows, Delete, Ctrl+V) keep their use,
    // and Tab and Shift+Tab move the focus as in any dialog.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      model_.txtBetAmount_KeyPress(13);
      Mirror();
      return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || (key->modifiers() & Qt::ControlModifier)) return false;
    if (key->key() == Qt::Key_Backspace) return false;
    const char c = text.at(0).unicode() < 128 ? static_cast<char>(text.at(0).unicode()) : 0;
    return text.size() != 1 || !model_.txtBetAmount_KeyPress(c);
  }
  return QDialog::eventFilter(watched, event);
}

void frmBetAmount::ShowModal(PublicVariables game, QWidget* parent) {
  frmBetAmount dialog(game, parent);
  CentreOnParent(&dialog, parent);
  dialog.exec();
}

}  // namespace holdem
