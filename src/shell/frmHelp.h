#pragma once
// The help viewer: two pages on playing the game.

#include "shell/frmPageViewer.h"

namespace holdem {

class frmHelp : public frmPageViewer {
  Q_OBJECT

 public:
  explicit frmHelp(QWidget* parent);
  // Help > Help (F1): shows the viewer modally, loading it the first time.
  static void ShowModal(QWidget* parent) { frmPageViewer::ShowModal<frmHelp>(parent); }
};

}  // namespace holdem
