#pragma once
// The pot breakdown: what each seat of table 1 put into the hand.

class QWidget;

namespace holdem {

class Game;

class frmPotBreakdown {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
