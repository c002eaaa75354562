#pragma once
// The standings pages.

class QWidget;

namespace holdem {

class Game;

class frmRankings {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
