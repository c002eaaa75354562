#pragma once
// The state of the game and every procedure that changes it. This is the
// table window's state without the window: the groups of state (seat state,
// tournament, settings, public exchange, hand timers) and the view model of
// the table's controls, all inherited, so that the procedures read like the
// table they drive: lblBet[s].Caption = "Checked".

#ifdef HOLDEM_OTHER_WINDOW
#error "Only the table window sees Game; other windows take PublicVariables."
#endif

#include <array>
#include <cstdint>
#include <string>

#include "table/GameState.h"
#include "table/Host.h"
#include "table/Random.h"
#include "table/Types.h"
#include "table/View.h"

namespace holdem {

// The whole state of a game as one value: what a failed New or Open puts
// back, and what the tests compare.
struct GameState {
  SeatState seats;
  TournamentState tournament;
  ProgramSettings settings;
  PublicExchange exchange;
  HandTimers timers;
  TableView view;

  bool operator==(const GameState&) const = default;
};

class Game : public SeatState,
             public TournamentState,
             public ProgramSettings,
             public PublicExchange,
             public HandTimers,
             public TableView {
 public:
  Game(Host& host, RandomSource& random);

  Host& host;
  RandomSource& rnd;

  GameState State() const { return {*this, *this, *this, *this, *this, *this}; }
  void Restore(const GameState& state);

  // Runs the tick procedure of a timer (the window's QTimer calls this).
  void Tick(TimerId id);

  const TableView& View() const { return *this; }

  // ---- Table play ----
  void cmdDeal_Click();
  void StartHand();
  // Builds the deck, re-seeds three times, shuffles, and deals both hole
  // cards of all eight seats from the seat after dealer, and the board.
  // Shared by table 1 and the unseen tables.
  void ShuffleAndDeal(int16_t dealer);
  void TimerDealHole_Timer();
  void TimerDealFlop_Timer();
  void TimerDealTurn_Timer();
  void TimerDealRiver_Timer();
  void StartBettingRound(int16_t n);
  // The turn and the river: start the round, show the card, evaluate.
  void DealStreet(int16_t round, int image, TimerId own, TimerId betting);
  void TimerBetHole_Timer();
  void TimerBetFlop_Timer();
  void TimerBetTurn_Timer();
  void TimerBetRiver_Timer();
  // One seat of a betting round (street 1 pre-flop .. 4 river); own is the
  // street's timer, next the one enabled when the round closes.
  void BettingTick(int street, TimerId own, TimerId next);
  void Player1Turn(bool preFlop, int32_t toCall, TimerId own, TimerId next);
  // Decides and applies a computer seat's action; true when a fold left one
  // seat and the hand end has taken over.
  bool ComputerActs(int street, int16_t s, TimerId own);
  void MoveOnAndClose(bool preFlop, int16_t s, TimerId own, TimerId next);
  void PlaySound(const std::string& waveName) { host.PlaySound(waveName); }
  void cmdPlay_Click(int index);
  // Pieces of player 1's actions.
  void PassTurn();
  void HideActionButtons();
  void CloseOrPass();
  void Player1Pays(int32_t amount);
  void Player1BetOrRaise();
  void Player1Folds();
  void TimerHandOver_Timer();
  void GameOver();
  void GameWon();
  void lblPot_Click();
  void lblPotLabel_Click() { lblPot_Click(); }

  // ---- Tournament ----
  void PlayOtherTables();
  void PlayTableHand(const int16_t& t);
  void BalanceTables();
  void SetBlinds();
  bool WriteStandingsFile();
  void NewGame();
  bool LoadGame();
  void cmdStandings_Click();
  void cmdFloor_Click();
  void mnuStandings_Click() { cmdStandings_Click(); }
  void mnuFloor_Click() { cmdFloor_Click(); }

  // ---- Shell ----
  void Form_Load(const std::string& programFolder);
  void ApplyGameSpeed();
  void mnuFastSpeed_Click();
  void mnuMediumSpeed_Click();
  void mnuSlowSpeed_Click();
  void mnuSound_Click();
  void mnuTips_Click();
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuExit_Click();
  // Closing the main window; sets cancel to keep it open.
  void Form_Unload(bool& cancel);
  void SaveGame();
  void WriteSettingsFile();

  // ---- Helpers shared by the procedures ----
  // Plays a sound when the Sound menu item is checked.
  void PlayIfSoundOn(const std::string& waveName) {
    if (mnuSound.Checked) PlaySound(waveName);
  }
  MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                   MsgIcon icon = MsgIcon::None, const std::string& title = kAppTitle) {
    return host.MsgBox(text, buttons, icon, title);
  }
  void HideAllArrowsBut(int s);
};

}  // namespace holdem
