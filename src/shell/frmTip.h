#pragma once
// The tip of the day: one random line of the tips file, more on request, and
// the check box of the Tip of the Day setting.

#include <QDialog>
#include <functional>

#include "shell/Tips.h"

class QCheckBox;
class QLabel;

namespace holdem {

class frmTip : public QDialog {
  Q_OBJECT

 public:
  // onGameChanged: the table window mirrors the game after the check box
  // has changed the setting.
  frmTip(const TipInputs& inputs, QWidget* parent, std::function<void()> onGameChanged);

  // Loads the window and shows it modally; returns when it has closed.
  static void ShowModal(const TipInputs& inputs, QWidget* parent,
                        std::function<void()> onGameChanged);

  TipOfTheDay& Model() { return model_; }

 protected:
  void done(int result) override;

 private:
  void Mirror();

  TipOfTheDay model_;
  std::function<void()> onGameChanged_;
  QLabel* lblTipText_ = nullptr;
  QCheckBox* chkLoadTipsAtStartup_ = nullptr;
};

}  // namespace holdem
