#pragma once
// The game-over notice with player 1's finishing place.

class QWidget;

namespace holdem {

class Game;

class frmGameOver {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
