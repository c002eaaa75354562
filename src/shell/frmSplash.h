#pragma once
// The splash window: the product's title over the table at start-up, gone
// after two ticks or at a key, a click or a close; then the tip of the day.

#include <QDialog>
#include <QTimer>
#include <functional>

#include "shell/Splash.h"
#include "shell/Tips.h"

class QLabel;

namespace holdem {

class frmSplash : public QDialog, private SplashScreen::Windows {
  Q_OBJECT

 public:
  // onGameChanged: the table window mirrors the game (the tip window's check
  // box changes the Tip of the Day menu item).
  frmSplash(TipInputs inputs, QWidget* mainWindow, std::function<void()> onGameChanged);

  // The last step of start-up: loads the splash, which shows itself modally;
  // returns when the splash and the tip window after it have closed.
  static void Load(TipInputs inputs, QWidget* mainWindow, std::function<void()> onGameChanged);

  // Starts the timer, sets the version and shows the splash modally.
  void Form_Load();

  SplashScreen& Model() { return model_; }
  QTimer& timerSplash() { return timerSplash_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void HideSplash() override;
  void EnableMainWindow() override;
  void ShowTipWindow() override;
  void SyncTimer();

  TipInputs inputs_;  // the splash reads ShowTips; the rest is for the tip window
  std::function<void()> onGameChanged_;
  SplashScreen model_;
  QTimer timerSplash_;
  QLabel* lblVersion_ = nullptr;
};

}  // namespace holdem
