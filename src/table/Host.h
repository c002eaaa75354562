#pragma once
// The seam between the engine and the outside world. The engine calls these
// for everything it cannot do itself: sounds, message boxes, modal windows,
// the file dialog, the pause after a hand and ending the program. The program
// implements them with Qt; tests implement them with a recording fake.

#include <optional>
#include <string>

namespace holdem {

class DealButton;
class PublicVariables;

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation };
enum class MsgResult { OK, Yes, No, Cancel };
enum class FileDialogMode { Open, Save };

// The application title, shown by every message box that names no title.
inline constexpr const char* kAppTitle = "Vellmoor Texas Hold'em";

class Host {
 public:
  virtual ~Host() = default;

  // Starts a sound and returns at once; a new sound stops the one playing.
  virtual void PlaySound(const std::string& waveName) = 0;

  // A modal message box; returns the button pressed.
  virtual MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                           const std::string& title) = 0;

  // Modal windows. Each returns when the window has closed; they exchange
  // their data with the game through its public variables, and the
  // game-over window hides the table's Deal button.
  virtual void ShowBetAmount(PublicVariables game) = 0;
  virtual void ShowNewGame(PublicVariables game) = 0;
  virtual void ShowPlayerName(PublicVariables game) = 0;
  virtual void ShowGameOver(PublicVariables game, DealButton cmdDeal) = 0;
  virtual void ShowPotBreakdown(PublicVariables game) = 0;
  virtual void ShowStandings(PublicVariables game) = 0;
  virtual void ShowFloor(PublicVariables game) = 0;

  // The common open/save dialog. Returns the chosen path, or nothing when
  // the user cancelled.
  virtual std::optional<std::string> FileDialog(FileDialogMode mode, const std::string& title,
                                                const std::string& filter,
                                                const std::string& initialDir) = 0;

  // Shows the table as it stands, then waits about this long without taking
  // any user input.
  virtual void Pause(int milliseconds) = 0;

  // Ends the process at once.
  virtual void EndProgram() = 0;
};

}  // namespace holdem
