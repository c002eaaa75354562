#pragma once
// The bet-amount dialog without its window: the two modes, the key filter
// and the checks of an amount. The window mirrors it.

#include <string>

#include "table/PublicVariables.h"

namespace holdem {

class BetAmountDialog {
 public:
  // Loads the dialog: bet mode when the high bet is 0, raise mode otherwise.
  explicit BetAmountDialog(PublicVariables game);

  bool RaiseMode() const { return raiseMode_; }
  std::string Caption;  // the window caption
  bool ToCallVisible = false;
  std::string lblToCall = "Amount to Call: ";
  std::string lblToCallAmount = "$";
  std::string lblMaxRaise;
  std::string lblMaxRaiseAmount = "$";
  std::string lblBetAmount;
  std::string txtBetAmount;  // the text in the box
  bool Unloaded = false;     // the dialog has closed

  // A typed character: true when it passes into the box. Enter accepts the
  // amount as OK does and is swallowed like every other key.
  bool txtBetAmount_KeyPress(char key);
  void cmdOK_Click();
  void cmdBetMax_Click();
  void cmdCancel_Click() { Unloaded = true; }

 private:
  PublicVariables game_;
  bool raiseMode_;
};

}  // namespace holdem
