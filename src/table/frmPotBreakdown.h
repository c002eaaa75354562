#pragma once
// The pot breakdown: what each seat of table 1 put into the hand.

#include <QDialog>

#include "table/PublicVariables.h"

namespace holdem {

class frmPotBreakdown : public QDialog {
 public:
  frmPotBreakdown(PublicVariables game, QWidget* parent);
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(PublicVariables game, QWidget* parent);

 protected:
  void reject() override {}  // only "[Close]" closes the window
};

}  // namespace holdem
