#pragma once
// The rules viewer: two pages on the rules of no-limit Texas hold'em.

#include "shell/frmPageViewer.h"

namespace holdem {

class frmRules : public frmPageViewer {
  Q_OBJECT

 public:
  explicit frmRules(QWidget* parent);
  // Help > Hold'em Rules: shows the viewer modally, loading it the first time.
  static void ShowModal(QWidget* parent) { frmPageViewer::ShowModal<frmRules>(parent); }
};

}  // namespace holdem
