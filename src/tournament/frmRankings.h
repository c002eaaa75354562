#pragma once
// The standings pages: the whole field, 25 places to a page.

#include <QDialog>
#include <array>

#include "tournament/Standings.h"

class QLabel;

namespace holdem {

class ClickLabel;

class frmRankings : public QDialog {
 public:
  // Loads the window: reads the standings file and fills page 1.
  frmRankings(PublicVariables game, QWidget* parent);
  // Shows the window modally over parent; returns when it has closed. A file
  // that cannot be read shows the message instead, and no window.
  static void ShowModal(PublicVariables game, QWidget* parent);

  bool Loaded() const { return loaded_; }
  const Standings& Model() const { return model_; }

 protected:
  void reject() override {}  // only "[CLOSE]" closes the window

 private:
  void Mirror();
  void Act(void (Standings::*handler)());

  Standings model_;
  bool loaded_ = false;
  std::array<QLabel*, kPinnedRow + 1> lblRank_{}, lblName_{}, lblBank_{};
  QLabel* lblPage_;
  ClickLabel* lblPrevious_;
  ClickLabel* lblNext_;
  ClickLabel* lblClose_;
};

}  // namespace holdem
