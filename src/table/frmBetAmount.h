#pragma once
// The bet-amount dialog: how much player 1 bets or raises.

class QWidget;

namespace holdem {

class Game;

class frmBetAmount {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
