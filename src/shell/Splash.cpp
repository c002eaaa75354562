// The splash: shown for two ticks, or until a key, a click or a close.
#include "shell/Splash.h"

namespace holdem {

void SplashScreen::Form_Load() {
  timerSplash = true;
  lblVersion = std::string("Version ") + kVersion;
}

void SplashScreen::timerSplash_Timer() {
  if (!timerSplash) return;
  ++SplashTicks;
  if (SplashTicks >= kTicksShown) DismissSplash();
}

void SplashScreen::Form_Unload() {
  if (Dismissed) return;
  Unloaded = true;
  DismissSplash();
}

void SplashScreen::DismissSplash() {
  if (Dismissed) return;
  Dismissed = true;
  windows_.HideSplash();
  timerSplash = false;
  SplashTicks = 0;
  windows_.EnableMainWindow();
  if (game_.GetShowTips()) windows_.ShowTipWindow();
}

}  // namespace holdem
