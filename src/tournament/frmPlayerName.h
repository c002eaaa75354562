#pragma once
// The player-name dialog.

class QWidget;

namespace holdem {

class Game;

class frmPlayerName {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
