#include "shell/Splash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

// Records each window step with the splash's state at that moment.
struct RecordingWindows : SplashScreen::Windows {
  SplashScreen* splash = nullptr;
  std::vector<std::string> steps;
  std::function<void()> duringTipWindow;

  void Record(const std::string& step) {
    steps.push_back(step + (splash->timerSplash ? " timer on" : " timer off") + " ticks " +
                    std::to_string(splash->SplashTicks));
  }
  void HideSplash() override { Record("hide"); }
  void EnableMainWindow() override { Record("enable main"); }
  void ShowTipWindow() override {
    Record("tip");
    if (duringTipWindow) duringTipWindow();
  }
};

class SplashTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom rnd;
  Game game{host, rnd};
  RecordingWindows windows;
  SplashScreen splash{PublicVariables(game), windows};

  void SetUp() override {
    windows.splash = &splash;
    splash.Form_Load();
  }
};

TEST_F(SplashTest, LoadStartsTheTimerAndShowsTheVersion) {
  EXPECT_TRUE(splash.timerSplash);
  EXPECT_EQ(splash.SplashTicks, 0);
  EXPECT_EQ(splash.lblVersion, "Version 1.1");
}

TEST_F(SplashTest, TheSecondTickDismissesInOrderAndShowsTipsWhenSet) {
  splash.timerSplash_Timer();
  EXPECT_EQ(splash.SplashTicks, 1);
  EXPECT_TRUE(windows.steps.empty());
  splash.timerSplash_Timer();
  EXPECT_EQ(windows.steps, (std::vector<std::string>{
                               "hide timer on ticks 2",
                               "enable main timer off ticks 0",
                               "tip timer off ticks 0",
                           }));
  EXPECT_TRUE(splash.Dismissed);
  EXPECT_FALSE(splash.Unloaded);
}

TEST_F(SplashTest, EachTriggerDismissesOnceAndNothingAfterItDoesAgain) {
  struct Case {
    const char* name;
    void (SplashScreen::*trigger)();
    bool unloaded;
  };
  const Case cases[] = {
      {"key", &SplashScreen::Form_KeyPress, false},
      {"click on the panel", &SplashScreen::Frame1_Click, false},
      {"close", &SplashScreen::Form_Unload, true},
  };
  for (const Case& c : cases) {
    RecordingWindows w;
    SplashScreen s(PublicVariables(game), w);
    w.splash = &s;
    s.Form_Load();
    // Anything arriving while the tip window is up starts nothing.
    w.duringTipWindow = [&s] {
      s.timerSplash_Timer();
      s.Form_KeyPress();
      s.Frame1_Click();
      s.Form_Unload();
    };
    (s.*c.trigger)();
    s.timerSplash_Timer();
    s.timerSplash_Timer();
    (s.*c.trigger)();
    EXPECT_EQ(w.steps.size(), 3u) << c.name;
    EXPECT_EQ(s.SplashTicks, 0) << c.name;
    EXPECT_FALSE(s.timerSplash) << c.name;
    EXPECT_EQ(s.Unloaded, c.unloaded) << c.name;
  }
}

TEST_F(SplashTest, WithoutTipsTheMainWindowComesStraightAfter) {
  game.ShowTips = false;
  splash.Frame1_Click();
  EXPECT_EQ(windows.steps,
            (std::vector<std::string>{"hide timer on ticks 0", "enable main timer off ticks 0"}));
}

}  // namespace
}  // namespace holdem
