#pragma once
// The splash without its window: its ticks, the four ways it is dismissed and
// the steps of the dismissal.

#include <cstdint>
#include <string>

#include "table/PublicVariables.h"

namespace holdem {

class SplashScreen {
 public:
  // The steps of the dismissal that only the windows can take.
  class Windows {
   public:
    virtual ~Windows() = default;
    virtual void HideSplash() = 0;
    // The table window takes input from now on.
    virtual void EnableMainWindow() = 0;
    // Shows the tip window modally; returns when it has closed.
    virtual void ShowTipWindow() = 0;
  };

  static constexpr int kTimerInterval = 1200;  // milliseconds
  static constexpr int16_t kTicksShown = 2;
  static constexpr const char* kVersion = "1.1";

  SplashScreen(PublicVariables game, Windows& windows) : game_(game), windows_(windows) {}

  int16_t SplashTicks = 0;
  bool timerSplash = false;  // enabled
  std::string lblVersion = "Version 1.0";
  bool Dismissed = false;
  bool Unloaded = false;  // dismissed by closing: the window goes when it is done

  // Starts the timer and sets the version; the window then shows itself modally.
  void Form_Load();
  void timerSplash_Timer();
  // Any key that types a character; the window leaves out the others.
  void Form_KeyPress() { DismissSplash(); }
  void Frame1_Click() { DismissSplash(); }
  void Form_Unload();
  // Runs once: whichever trigger comes first dismisses the splash, and
  // nothing that comes after it (nor during the tip window) starts another.
  void DismissSplash();

 private:
  PublicVariables game_;
  Windows& windows_;
};

}  // namespace holdem
