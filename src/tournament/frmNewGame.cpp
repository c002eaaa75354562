#include "tournament/frmNewGame.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "resources/Fonts.h"
#include "tournament/NewGameForms.h"
#include "tournament/frmFieldWidgets.h"

namespace holdem {

namespace {

const QColor kNavy(0, 0, 128);

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

void ColourText(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  p.setColor(QPalette::ButtonText, colour);
  w->setPalette(p);
}

// A caption right-aligned so that it ends where the lists begin.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, int x, int y) {
  constexpr int kRightEdge = 170;
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(fonts::Make("MS Sans Serif", 9.75));
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setGeometry(x, y, kRightEdge - x, 17);
  ColourText(label, Qt::white);
  return label;
}

template <size_t N>
QComboBox* List(QWidget* parent, const char* name, const std::array<std::string_view, N>& items,
                int y) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setFont(fonts::Make("MS Sans Serif", 8.25));
  for (const auto item : items) box->addItem(Q(item));
  box->setGeometry(176, y, 120, 21);
  ColourText(box, kNavy);
  // White with navy text; a disabled list greys out so that it reads as off.
  QPalette p = box->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Button, Qt::white);
  p.setColor(QPalette::Disabled, QPalette::Button, QColor(212, 208, 200));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  box->setPalette(p);
  return box;
}

class NewGameDialog : public QDialog {
 public:
  NewGameDialog(PublicVariables game, QWidget* parent)
      : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), game_(game) {
    setModal(true);
    MakeBorderlessWindow(this, "frmNewGame", 312, 174, kNavy);

    Caption(this, "Label1", "Game Type:", 72, 19);
    Caption(this, "lblTourneySize", "Players In Tournament:", 28, 59);
    Caption(this, "Label2", "Game Speed:", 72, 99);
    cbGameType_ = List(this, "cbGameType", NewGameForm::kGameTypes, 16);
    cbPlayers_ = List(this, "cbPlayers", NewGameForm::kPlayerCounts, 56);
    cbSpeed_ = List(this, "cbSpeed", NewGameForm::kSpeeds, 96);
    Button("lblOK", "[OK]", 208, [this] { lblOK_Click(); });
    Button("lblCancel", "[CANCEL]", 256, [this] { lblCancel_Click(); });

    form_.Form_Load(game_);
    cbGameType_->setCurrentText(Q(form_.cbGameType));
    cbPlayers_->setCurrentText(Q(form_.cbPlayers));
    cbSpeed_->setCurrentText(Q(form_.cbSpeed));
    cbPlayers_->setEnabled(form_.cbPlayersEnabled);
    QObject::connect(cbGameType_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
      form_.cbGameType = t.toStdString();
      form_.cbGameType_Click();
      cbPlayers_->setEnabled(form_.cbPlayersEnabled);
    });
  }

  // The dialog is left only by "[OK]" or "[CANCEL]": Escape and the window
  // manager's close do nothing.
  void reject() override {}

 private:
  void Button(const char* name, const QString& text, int x, std::function<void()> onClick) {
    MakeBracketLabel(this, name, text, x, 152, fonts::Make("MS Sans Serif", 8.25), Qt::white, kNavy,
                     std::move(onClick));
  }

  void lblOK_Click() {
    form_.cbGameType = cbGameType_->currentText().toStdString();
    form_.cbPlayers = cbPlayers_->currentText().toStdString();
    form_.cbSpeed = cbSpeed_->currentText().toStdString();
    form_.lblOK_Click(game_);
    done(QDialog::Accepted);
  }

  void lblCancel_Click() {
    form_.lblCancel_Click(game_);
    done(QDialog::Rejected);
  }

  PublicVariables game_;
  NewGameForm form_;
  QComboBox* cbGameType_;
  QComboBox* cbPlayers_;
  QComboBox* cbSpeed_;
};

}  // namespace

void frmNewGame::ShowModal(PublicVariables game, QWidget* parent) {
  NewGameDialog dialog(game, parent);
  CentreOnScreen(&dialog);
  dialog.exec();
}

}  // namespace holdem
