#pragma once
// The player-name dialog.

class QWidget;

namespace holdem {

class Game;

class frmPlayerName {
 public:
  // Shows the window modally over parent; returns when it has closed. The
  // window is created once and only hidden afterwards, so it keeps the name.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
