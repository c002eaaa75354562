#pragma once
// A host for tests: records every call and answers dialogs from a script.

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "table/Game.h"
#include "table/Host.h"
#include "table/PublicVariables.h"
#include "table/Random.h"

namespace holdem::testing {

struct MsgBoxCall {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

class FakeHost : public Host {
 public:
  std::vector<std::string> sounds;
  std::vector<MsgBoxCall> msgBoxes;
  std::deque<MsgResult> msgAnswers;  // answered in order; then the first button
  std::vector<std::string> dialogsShown;
  std::vector<int> pauses;
  bool ended = false;
  // Every call in the order it came: "sound WONHAND", "pause 1000",
  // "msgbox <text>", "window GameOver", "file Open", "end".
  std::vector<std::string> log;
  // Called after each entry is logged, to look at the game at that moment.
  std::function<void(const std::string&)> onLog;

  // What each modal window does while it is up, with what it is given;
  // empty = close at once.
  std::function<void(PublicVariables)> onBetAmount, onNewGame, onPlayerName, onPotBreakdown,
      onStandings, onFloor;
  std::function<void(PublicVariables, DealButton)> onGameOver;
  std::deque<std::optional<std::string>> fileAnswers;  // nothing = cancelled
  struct FileDialogCall {
    FileDialogMode mode;
    std::string title, filter, initialDir;
  };
  std::vector<FileDialogCall> fileDialogs;

  void PlaySound(const std::string& waveName) override {
    sounds.push_back(waveName);
    Log("sound " + waveName);
  }
  MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) override;
  void ShowBetAmount(PublicVariables g) override { Show("BetAmount", onBetAmount, g); }
  void ShowNewGame(PublicVariables g) override { Show("NewGame", onNewGame, g); }
  void ShowPlayerName(PublicVariables g) override { Show("PlayerName", onPlayerName, g); }
  void ShowGameOver(PublicVariables g, DealButton cmdDeal) override {
    Show("GameOver", onGameOver, g, cmdDeal);
  }
  void ShowPotBreakdown(PublicVariables g) override { Show("PotBreakdown", onPotBreakdown, g); }
  void ShowStandings(PublicVariables g) override { Show("Standings", onStandings, g); }
  void ShowFloor(PublicVariables g) override { Show("Floor", onFloor, g); }
  std::optional<std::string> FileDialog(FileDialogMode mode, const std::string& title,
                                        const std::string& filter,
                                        const std::string& initialDir) override;
  void Pause(int milliseconds) override {
    pauses.push_back(milliseconds);
    Log("pause " + std::to_string(milliseconds));
  }
  void EndProgram() override {
    ended = true;
    Log("end");
  }

  int CountSound(const std::string& name) const;

 private:
  void Log(const std::string& entry) {
    log.push_back(entry);
    if (onLog) onLog(entry);
  }
  template <class... Inputs>
  void Show(const char* name, const std::function<void(Inputs...)>& action, Inputs... inputs) {
    dialogsShown.push_back(name);
    Log(std::string("window ") + name);
    if (action) action(inputs...);
  }
};

// Hands out the draws a test scripts, in order; running out is a test fault.
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}
  void Push(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
  void Push(float draw) { draws_.push_back(draw); }
  float Next() override;
  void Reseed() override { ++reseeds; }
  size_t Left() const { return draws_.size(); }
  int reseeds = 0;
  // When set, draws past the script come from this fallback instead of failing.
  RandomSource* fallback = nullptr;

 private:
  std::deque<float> draws_;
};

}  // namespace holdem::testing
