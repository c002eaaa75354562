#pragma once
// The bet-amount dialog: how much player 1 bets or raises.

#include <QDialog>

#include "table/BetAmount.h"

class QLabel;
class QLineEdit;

namespace holdem {

class frmBetAmount : public QDialog {
  Q_OBJECT
 public:
  frmBetAmount(PublicVariables game, QWidget* parent);
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(PublicVariables game, QWidget* parent);

  QLineEdit* txtBetAmount() const { return txtBetAmount_; }
  BetAmountDialog& Model() { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override {}  // Escape does not close the dialog

 private:
  void Mirror();
  void Act(void (BetAmountDialog::*handler)());

  BetAmountDialog model_;
  QLabel* lblToCall_;
  QLabel* lblToCallAmount_;
  QLabel* lblMaxRaise_;
  QLabel* lblMaxRaiseAmount_;
  QLabel* lblBetAmount_;
  QLineEdit* txtBetAmount_;
};

}  // namespace holdem
