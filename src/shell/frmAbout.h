#pragma once
// The about box: the maker's logo, the title, the version and two notices.
// "[CLOSE]" hides it; it opens again unchanged.

#include <QDialog>

#include "shell/HelpWindows.h"

namespace holdem {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent);
  // Help > About: shows the box modally, loading it the first time.
  static void ShowModal(QWidget* parent);

  const AboutBox& Model() const { return model_; }

 protected:
  void reject() override {}  // only "[CLOSE]" closes the box
  void paintEvent(QPaintEvent* e) override;

 private:
  void Act(void (AboutBox::*handler)());

  AboutBox model_;
};

}  // namespace holdem
