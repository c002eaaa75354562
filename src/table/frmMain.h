#pragma once
// The table window: the card table of table 1, its menu bar and the nine
// hand timers. It owns the game, mirrors the game's view model after every
// call into it, forwards every event to the game procedure of the same name,
// and is the game's host (sounds, message boxes, modal windows, pauses).

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "resources/SoundPlayer.h"
#include "table/Game.h"
#include "table/PublicVariables.h"

class QAction;
class QLabel;
class QPushButton;

namespace holdem {

class frmMain : public QMainWindow, public Host {
  Q_OBJECT

 public:
  explicit frmMain(RandomSource& random, QWidget* parent = nullptr);
  ~frmMain() override;

  Game& game() { return game_; }

  // Start-up: sizes the winning picture, reads the settings (the game's
  // Form_Load), shows the window centred on the screen, then the splash and,
  // after it, the tip window, modally; returns when they have closed.
  // Window tests that want the table alone pass withSplash false.
  void Form_Load(const std::string& programFolder, bool withSplash = true);

  // The Help menu: each shows its window modally, loading it the first time.
  void mnuHelpIndex_Click();
  void mnuRules_Click();
  void mnuAbout_Click();

  // Mirrors the whole view model and the hand timers into the window.
  void Sync();

  // True once the game has ended the program.
  bool Ended() const { return ended_; }

  // A filter in the Windows form "Text (*.txt)|*.txt|All|*.*" as Qt writes
  // it: "Text (*.txt);;All (*.*)".
  static QString QtFileFilter(const std::string& windowsFilter);

  // ---- Host ----
  void PlaySound(const std::string& waveName) override;
  MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) override;
  void ShowBetAmount(PublicVariables game) override;
  void ShowNewGame(PublicVariables game) override;
  void ShowPlayerName(PublicVariables game) override;
  void ShowGameOver(PublicVariables game, DealButton cmdDeal) override;
  void ShowPotBreakdown(PublicVariables game) override;
  void ShowStandings(PublicVariables game) override;
  void ShowFloor(PublicVariables game) override;
  std::optional<std::string> FileDialog(FileDialogMode mode, const std::string& title,
                                        const std::string& filter,
                                        const std::string& initialDir) override;
  void Pause(int milliseconds) override;
  void EndProgram() override;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Runs one engine procedure, then mirrors the result. Nothing runs while
  // another procedure is still inside a pause or a modal window: a timer
  // that fires then simply fires again.
  template <class Call>
  void Run(Call&& call);
  void Run(void (Game::*procedure)()) {
    Run([this, procedure] { (game_.*procedure)(); });
  }
  // Runs a procedure whose prompts and dialogs stop no hand timer: the hand
  // goes on behind them (the File menu and the window's close).
  template <class Call>
  void RunWithHandBehind(Call&& call);
  // Calls call with handRunsBehind_ set to behind, and restores it after.
  template <class Call>
  void WithHandBehind(bool behind, Call&& call);

  // Shows a window modally over the table as it stands, handing it only
  // what it is given here.
  template <class Window, class... Inputs>
  void ShowModal(Inputs... inputs);
  // The pot breakdown, standings and floor only look at the game: the hand
  // runs on behind them, as its timers are not stopped.
  template <class Window>
  void ShowWithHandRunning(PublicVariables game);
  void BuildTable();
  void BuildSeat(int s);
  void BuildTableControls();
  void BuildButtons();
  void BuildMenus();
  void BuildTimers();
  void SyncSeat(int s);
  void SyncTimers();
  // The visible, enabled button whose access key is this key press.
  QPushButton* AccessKeyButton(const QKeyEvent* e) const;

  Game game_;
  SoundPlayer sound_;
  bool busy_ = false;
  bool handRunsBehind_ = false;  // a window that lets the hand go on is up
  bool closeHeld_ = false;       // a close request that came during a pause
  bool ended_ = false;

  QWidget* table_ = nullptr;  // the client area below the menu bar
  std::array<QLabel*, 9> lblName_{};
  std::array<QLabel*, 9> lblBankDollarSign_{};
  std::array<QLabel*, 9> lblBank_{};
  std::array<QLabel*, 9> lblBet_{};
  std::array<QLabel*, 9> lblPaid_{};
  std::array<QLabel*, 22> icard_{};
  std::array<int16_t, 22> icardPicture_{};
  std::array<QLabel*, 9> iArrow_{};
  std::array<QLabel*, 9> iButton_{};
  QLabel* lblPotLabel_ = nullptr;
  QLabel* lblPot_ = nullptr;
  QLabel* lblBlind_ = nullptr;
  QLabel* lblGoodLuck_ = nullptr;
  std::array<QPushButton*, 5> cmdPlay_{};
  QPushButton* cmdDeal_ = nullptr;
  QPushButton* cmdStandings_ = nullptr;
  QPushButton* cmdFloor_ = nullptr;
  QLabel* picTableMoney_ = nullptr;
  QLabel* lblYouWon_ = nullptr;
  // Menu items whose check mark or enabled state the game sets.
  std::vector<std::pair<QAction*, MenuItemView TableView::*>> menuItems_;
  std::array<QTimer, kTimerCount> timers_;
};

template <class Call>
void frmMain::Run(Call&& call) {
  if (busy_ || ended_) return;
  {
    busy_ = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{busy_};
    call();
  }
  Sync();
  // A close request that came while the procedure held all input is
  // handled after it, as held clicks and keys are.
  if (closeHeld_ && !busy_ && !ended_) {
    closeHeld_ = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

template <class Call>
void frmMain::WithHandBehind(bool behind, Call&& call) {
  const bool before = std::exchange(handRunsBehind_, behind);
  call();
  handRunsBehind_ = before;
}

template <class Call>
void frmMain::RunWithHandBehind(Call&& call) {
  WithHandBehind(true, [&] { Run(std::forward<Call>(call)); });
}

}  // namespace holdem
