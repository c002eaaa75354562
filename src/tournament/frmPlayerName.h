#pragma once
// The player-name dialog.

class QWidget;

namespace holdem {

class PublicVariables;

class frmPlayerName {
 public:
  // Shows the window modally over parent; returns when it has closed. The
  // window is created once and only hidden afterwards, so it keeps the name.
  static void ShowModal(PublicVariables game, QWidget* parent);
};

}  // namespace holdem
