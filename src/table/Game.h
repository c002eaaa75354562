#pragma once
// The state of the game and every procedure that changes it. This is the
// table window's state without the window: the seat state and hand counters
// of table 1, the roster, the tournament, the settings, the hand timers and
// the view model of the table's controls (inherited, so that the procedures
// read like the table they drive: lblBet[s].Caption = "Checked").

#ifdef HOLDEM_OTHER_WINDOW
#error "Only the table window sees Game; other windows take PublicVariables."
#endif

#include <array>
#include <cstdint>
#include <string>

#include "table/Host.h"
#include "table/Random.h"
#include "table/Types.h"
#include "table/View.h"
#include "tournament/Roster.h"

namespace holdem {

// The nine hand timers, in the order of the hand.
enum class TimerId : int {
  DealHole,
  BetHole,
  DealFlop,
  BetFlop,
  DealTurn,
  BetTurn,
  DealRiver,
  BetRiver,
  HandOver,
};
constexpr int kTimerCount = 9;

struct HandTimer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
};

class Game : public TableView {
 public:
  Game(Host& host, RandomSource& random);

  Host& host;
  RandomSource& rnd;

  // ---- Seat state of table 1, index = seat 1..8 (0 unused) ----
  std::array<float, 9> Bank{};
  std::array<int32_t, 9> RoundBet{};
  std::array<int32_t, 9> BetTotal{};
  std::array<bool, 9> InHand{};
  std::array<bool, 9> HasRaised{};
  std::array<int16_t, 9> HoleClass{};
  std::array<int16_t, 9> HandRank{};
  std::array<std::string, 9> HandName{};
  std::array<int16_t, 9> Winner{};
  std::array<std::array<int16_t, 8>, 9> SeatCards{};      // (1),(2) hole, (3)..(7) board
  std::array<std::array<int16_t, 8>, 9> SeatBestRanks{};  // (1)..(7)

  // ---- Hand counters ----
  int16_t BetRound = 0;
  int32_t SmallBlind = 0;
  int16_t DealerSeat = 0;
  int16_t SmallBlindSeat = 0;
  int16_t LargeBlindSeat = 0;
  int16_t PlayersInHand = 0;
  int16_t CurrentPlayer = 0;
  int16_t PreviousPlayer = 0;
  std::array<int16_t, 52> Deck{};
  std::array<int16_t, 52> Shuffled{};
  int16_t CallPercent = 0;
  int16_t RaisePercent = 0;
  int16_t CardsKnown = 0;
  bool HandOver = false;
  bool P1WonHand = false;
  bool GameIsOver = false;

  // ---- Public variables (other windows reach them through PublicVariables) ----
  bool ShowTips = true;
  std::string sPlayerName;
  int16_t HighBetIndex = 0;
  int32_t HighBetValue = 0;
  int32_t P1BetAmount = 0;
  int32_t P1AmountToCall = 0;
  int32_t P1Raise = 0;
  int32_t P1Bank = 0;
  int32_t Pot = 0;
  std::array<int32_t, 9> PBetTotal{};   // P1BetTotal .. P8BetTotal
  std::array<std::string, 9> PName{};   // P1Name .. P8Name
  int32_t T1Pot = 0;
  int16_t D = 0;
  int16_t Hand = 0;
  std::string SavedGamePath;
  std::string StandingsPath;
  int16_t Players = 0;
  int16_t PlayersLeft = 0;
  int16_t GameSpeed = 2;
  bool SoundOn = true;
  bool FileIsDirty = false;
  int16_t P1Finish = 0;
  int16_t NextFinisher = 0;
  bool NewGameCanceled = false;

  // ---- Roster and tournament ----
  Roster roster;
  std::array<std::string, 9> SeatName{};
  int16_t NumTables = 0;
  std::array<int32_t, 9> TableBank{};
  std::array<int16_t, kMaxTables + 1> TableDealer{};

  // ---- Shell ----
  std::string AppPath;  // the program folder with a trailing separator

  // ---- Hand timers ----
  std::array<HandTimer, kTimerCount> Timers{};
  HandTimer& Timer(TimerId id) { return Timers[static_cast<int>(id)]; }
  const HandTimer& Timer(TimerId id) const { return Timers[static_cast<int>(id)]; }
  void Enable(TimerId id) { Timer(id).Enabled = true; }
  void Disable(TimerId id) { Timer(id).Enabled = false; }
  int EnabledTimerCount() const;
  void StopAllHandTimers();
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
  void EvaluateHands();
  void RateHoleCards();
  void SetAIBetOdds(const int16_t& Seat);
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
  // The first seat in the hand from seat a (a itself included), testing at
  // most eight seats.
  int16_t FirstInHandFrom(int a) const;
  void HideAllArrowsBut(int s);
};

}  // namespace holdem
