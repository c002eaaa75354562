#pragma once
// The game-over notice with player 1's finishing place.

#include <QDialog>

#include "table/PublicVariables.h"

namespace holdem {

class frmGameOver : public QDialog {
 public:
  frmGameOver(PublicVariables game, DealButton cmdDeal, QWidget* parent);
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(PublicVariables game, DealButton cmdDeal, QWidget* parent);

  // The "[CLOSE]" label: hides the table's Deal button and closes.
  void lblClose_Click();

 protected:
  void reject() override {}  // only the label closes the window

 private:
  DealButton cmdDeal_;
};

}  // namespace holdem
