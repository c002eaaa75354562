#pragma once
// The about box: the maker's logo, the title, the version and two notices.
// "[CLOSE]" hides it; it opens again unchanged.

#include <QDialog>

namespace holdem {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent);
  // Help > About: shows the box modally, loading it the first time.
  static void ShowModal(QWidget* parent);

  void lblOK_Click() { hide(); }

 protected:
  void reject() override {}  // only "[CLOSE]" closes the box
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace holdem
