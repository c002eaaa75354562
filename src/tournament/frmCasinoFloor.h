#pragma once
// The casino floor: every table of the field, room by room.

class QWidget;

namespace holdem {

class Game;

class frmCasinoFloor {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(Game& game, QWidget* parent);
};

}  // namespace holdem
