#pragma once
// Tip of the day without its window: the tips file, the tip drawn at random
// and the check box that keeps the Tip of the Day setting.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/PublicVariables.h"
#include "table/Random.h"

namespace holdem {

inline constexpr const char* kTipFileName = "TIPOFDAY.TXT";

// A tips file is a few kilobytes; a reader never takes more than this, so a
// huge file costs no more than a large one.
inline constexpr std::size_t kMaxTipsFileBytes = 1u << 20;

// The lines of a tips file as UTF-8 text, one tip each. CR LF ends a line, and
// so do a lone LF or CR; an empty line is an empty tip and a last line without
// a line end is a tip as well. The bytes are Windows-1252.
std::vector<std::string> SplitTips(std::string_view bytes);

// What the window says when there is no tips file.
std::string MissingTipsText();

// What the table window gives the tip window, and the splash that shows it:
// the public variables, the menu item whose check mark the tip window sets,
// the program's random source and the program folder.
struct TipInputs {
  PublicVariables game;
  TipsMenuItem mnuTips;
  RandomSource& random;
  std::string programFolder;  // a path ending in its separator
};

class TipOfTheDay {
 public:
  // Tips are drawn with the program's random source from the tips file in
  // the program folder (a path ending in its separator).
  TipOfTheDay(PublicVariables game, TipsMenuItem mnuTips, RandomSource& random,
              std::string programFolder)
      : game_(game), mnuTips_(mnuTips), rnd_(random), programFolder_(std::move(programFolder)) {}
  explicit TipOfTheDay(const TipInputs& inputs)
      : TipOfTheDay(inputs.game, inputs.mnuTips, inputs.random, inputs.programFolder) {}

  std::vector<std::string> Tips;  // tip n is Tips[n - 1]
  int32_t CurrentTip = 0;
  std::string lblTipText;
  bool chkLoadTipsAtStartup = true;  // checked
  bool Unloaded = false;             // the window has closed

  // Checks the box, re-seeds the random source and reads the tips file from
  // the program folder; without one the label explains how to make it.
  void Form_Load();
  // True when the file was found and read; a file that is missing or not a
  // regular file gives false. A file beyond kMaxTipsFileBytes is read up to
  // its last line end before that size.
  bool LoadTips(const std::string& sFile);
  void DisplayCurrentTip();

  void cmdNextTip_Click() { DoNextTip(); }
  void cmdOK_Click() { Unloaded = true; }
  // The box has changed: the setting and the menu's check mark follow it.
  void chkLoadTipsAtStartup_Click();

 private:
  void DoNextTip();

  PublicVariables game_;
  TipsMenuItem mnuTips_;
  RandomSource& rnd_;
  std::string programFolder_;
};

}  // namespace holdem
