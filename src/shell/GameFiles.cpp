// File > New, Open, Save, Save As and Exit, closing the main window, and the
// settings file written when the program ends.
#include <optional>
#include <string>

#include "shell/SafeFile.h"
#include "shell/Settings.h"
#include "table/Game.h"
#include "tournament/RosterFile.h"

namespace holdem {

namespace {

constexpr const char* kSavedGameFilter = "Saved Game Files (*.sgf)|*.sgf";
constexpr const char* kNotSavedTitle = "Game Not Saved";

void ReportNotOpened(Game& game) {
  game.MsgBox("Saved game not opened.", MsgButtons::OK, MsgIcon::Exclamation, kNotSavedTitle);
}

void ReportNotSaved(Game& game) {
  game.MsgBox("There was an error saving the game.", MsgButtons::OK, MsgIcon::Exclamation,
              kNotSavedTitle);
}

// The file dialog; an empty name counts as a cancel.
std::optional<std::string> AskPath(Game& game, FileDialogMode mode, const char* title) {
  auto chosen = game.host.FileDialog(mode, title, kSavedGameFilter, game.AppPath);
  if (chosen && chosen->empty()) chosen.reset();
  return chosen;
}

std::optional<std::string> AskSavePath(Game& game) {
  return AskPath(game, FileDialogMode::Save, "Save Game As");
}

const char* BoolField(bool v) { return v ? "#TRUE#" : "#FALSE#"; }

// Exit and the window close: offer to save when asked to, then write the
// settings and end. Returns false when the user called the end off.
bool EndAfterOfferingToSave(Game& game, bool offerToSave) {
  if (offerToSave) {
    const MsgResult answer = game.MsgBox("Do you want to save the current game?",
                                         MsgButtons::YesNoCancel, MsgIcon::Information, "Exit");
    if (answer == MsgResult::Cancel) return false;
    if (answer == MsgResult::Yes) game.SaveGame();
  }
  game.WriteSettingsFile();
  game.host.EndProgram();
  return true;
}

}  // namespace

void Game::mnuNew_Click() {
  if (!GameIsOver && Hand > 0) {
    if (MsgBox("Start New Game?", MsgButtons::YesNo, MsgIcon::Question, "Start New Game") ==
        MsgResult::No) {
      return;
    }
    if (FileIsDirty && MsgBox("Save Existing Game?", MsgButtons::YesNo, MsgIcon::Question,
                              "Save Game") == MsgResult::Yes) {
      SaveGame();
    }
  }
  NewGame();
}

void Game::mnuOpen_Click() {
  const auto chosen = AskPath(*this, FileDialogMode::Open, "Open Saved Game");
  if (!chosen) return ReportNotOpened(*this);
  // A file that does not read leaves the game as it was, an ended one ended.
  const GameState before = State();
  SavedGamePath = *chosen;
  GameIsOver = false;
  if (LoadGame()) return;
  Restore(before);
  ReportNotOpened(*this);
}

void Game::mnuSave_Click() { SaveGame(); }

void Game::mnuSaveAs_Click() {
  const auto chosen = AskSavePath(*this);
  if (!chosen) return ReportNotSaved(*this);
  SavedGamePath = *chosen;
  SaveGame();
}

// The new file replaces the old one only once it is completely written, so a
// failed save leaves the last good save as it was.
void Game::SaveGame() {
  if (SavedGamePath.empty()) {
    const auto chosen = AskSavePath(*this);
    if (!chosen) return ReportNotSaved(*this);
    SavedGamePath = *chosen;
  }
  if (!WriteRosterFile(SavedGamePath, {Players, Hand, DealerSeat, SmallBlind}, roster))
    return ReportNotSaved(*this);
  FileIsDirty = false;
}

void Game::mnuExit_Click() {
  const bool unsaved = roster.PlayerBank[1] >= 1 && !GameIsOver && Hand >= 2 && FileIsDirty;
  EndAfterOfferingToSave(*this, unsaved);
}

void Game::Form_Unload(bool& cancel) {
  const bool unsaved = roster.PlayerBank[1] >= 1 && PlayersLeft > 1 && Hand >= 2 && FileIsDirty;
  if (!EndAfterOfferingToSave(*this, unsaved)) cancel = true;
}

// A settings file that cannot be written is not reported: the program ends
// all the same.
void Game::WriteSettingsFile() {
  const std::string line =
      std::to_string(GameSpeed) + "," + BoolField(SoundOn) + "," + BoolField(ShowTips) + "\r\n";
  ReplaceFile(AppPath + kSettingsFileName, line);
}

}  // namespace holdem
