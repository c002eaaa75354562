#pragma once
// The new-game dialog: game type, field size and speed. Its rules live in
// NewGameForm; the window shows them.

class QWidget;

namespace holdem {

class PublicVariables;

class frmNewGame {
 public:
  // Shows the window modally over parent; returns when it has closed.
  static void ShowModal(PublicVariables game, QWidget* parent);
};

}  // namespace holdem
