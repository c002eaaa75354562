#include "tournament/frmPlayerName.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <optional>

#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "tournament/NewGameForms.h"

namespace holdem {

namespace {

bool Refused(QChar c) {
  return c.unicode() < 128 && IsRefusedNameChar(static_cast<char>(c.unicode()));
}

// Takes out of the box every character a name may not hold, whether typed or
// pasted, and keeps the cursor where the user left it.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    QString kept;
    int keptPos = pos;
    for (int i = 0; i < input.size(); ++i) {
      if (!Refused(input[i])) {
        kept += input[i];
      } else if (i < pos) {
        --keptPos;
      }
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
  }
};

class PlayerNameDialog : public QDialog {
 public:
  explicit PlayerNameDialog(QWidget* parent)
      : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    MakeBorderlessWindow(this, "frmPlayerName", 226, 95, QColor(128, 128, 128));
    const QFont font = fonts::Make("MS Sans Serif", 9.75);
    PlaceLabel(new QLabel("Enter Player's Name", this), "lblPlayer", font, Qt::white, 48, 8);

    txtPlayerName_ = new QLineEdit(this);
    txtPlayerName_->setObjectName("txtPlayerName");
    txtPlayerName_->setFont(fonts::Make("MS Sans Serif", 8.25));
    txtPlayerName_->setGeometry(56, 32, 105, 19);
    txtPlayerName_->setMaxLength(32767);
    txtPlayerName_->setValidator(new NameValidator(txtPlayerName_));
    QPalette tp = txtPlayerName_->palette();
    tp.setColor(QPalette::Base, Qt::white);
    tp.setColor(QPalette::Text, QColor(0, 0, 128));
    txtPlayerName_->setPalette(tp);
    // Enter does what "[OK]" does; the box takes no character for it.
    QObject::connect(txtPlayerName_, &QLineEdit::returnPressed, this, [this] { lblOK_Click(); });

    PlaceLabel(new ClickLabel("[OK]", this, [this] { lblOK_Click(); }), "lblOK", font, Qt::white,
               96, 64);
  }

  void Run(PublicVariables game) {
    game_ = game;
    if (QWidget* over = parentWidget()) {
      CentreOnParent(this, over);
    } else {
      CentreOnScreen(this);
    }
    txtPlayerName_->setFocus();
    exec();
    game_.reset();
  }

  // The dialog is left only by "[OK]" or Enter.
  void reject() override {}

 private:
  void lblOK_Click() {
    if (game_) PlayerNameOK(*game_, txtPlayerName_->text().toStdString());
    done(QDialog::Accepted);  // hidden, not destroyed: the name is offered again
  }

  QLineEdit* txtPlayerName_;
  std::optional<PublicVariables> game_;
};

}  // namespace

void frmPlayerName::ShowModal(PublicVariables game, QWidget* parent) {
  // One dialog for the life of the program (or of the window it belongs to).
  static QPointer<PlayerNameDialog> dialog;
  if (!dialog) dialog = new PlayerNameDialog(parent);
  dialog->Run(game);
}

}  // namespace holdem
