#include "tournament/NewGame.h"

#include <memory>

#include "table/Game.h"
#include "table/HandEnd.h"
#include "tournament/NewGameForms.h"
#include "tournament/RosterFile.h"

namespace holdem {

namespace {

constexpr int32_t kFreshSmallBlind = 100;

int PlayersWithChips(const Roster& roster, int players) {
  int n = 0;
  for (int i = 1; i <= players; ++i) n += roster.PlayerBank[i] > 0;
  return n;
}

// A game saved after its last hand: the table as the game ended, with the
// seats that still hold chips, the winning picture when player 1 won, and no
// hand to play. Save stays open, as it is after the last hand.
void ShowFinishedTable(Game& g) {
  g.GameIsOver = true;
  g.HandOver = true;
  g.picTableMoney = g.roster.PlayerBank[1] > 0;
  for (int s = 1; s <= 8; ++s) {
    const bool seated = g.Bank[s] > 0;
    g.lblName[s].Visible = g.lblBankDollarSign[s].Visible = g.lblBank[s].Visible = seated;
    g.lblBet[s].Caption.clear();
    g.lblPaid[s].Visible = false;
    g.iArrow[s] = false;
    g.iButton[s] = false;
  }
  for (int k = 1; k <= 21; ++k) g.icard[k].Visible = false;
  g.HideActionButtons();
  g.cmdDeal.Visible = g.cmdStandings.Visible = g.cmdFloor.Visible = false;
  g.lblPotLabel.Visible = g.lblPot.Visible = false;
  g.lblGoodLuck.Visible = g.lblBlind.Visible = false;
  g.mnuSave.Enabled = g.mnuSaveAs.Enabled = true;
}

}  // namespace

int16_t DrawDealerSeat(RandomSource& random) {
  const float product = random.Next() * 7.0f;
  return static_cast<int16_t>(RoundEven(product) + 1);
}

void Game::NewGame() {
  // The dialogs write the request (field, hand, file, speed) into the game;
  // a New that does not go ahead puts back what they wrote.
  const PublicExchange request = *this;
  const ProgramSettings settings = *this;
  NewGameCanceled = true;  // a dialog closed any other way is a cancel
  host.ShowNewGame(PublicVariables(*this));
  if (NewGameCanceled) return;        // the dialog wrote nothing but the cancel
  const GameState stopped = State();  // the old hand ran on behind the dialog
  // The old game's hand waits while the name is asked: the dialog has already
  // put the new game's field size and hand count in place, which that hand
  // must not play on with. It goes on again, whole as it stopped (timers and
  // speed marks included), if the new game cannot start.
  StopAllHandTimers();
  ApplyGameSpeed();
  GameIsOver = false;
  host.ShowPlayerName(PublicVariables(*this));
  SeatName[1] = NameForNewGame(sPlayerName);
  if (LoadGame()) return;
  Restore(stopped);
  static_cast<PublicExchange&>(*this) = request;
  static_cast<ProgramSettings&>(*this) = settings;
  MsgBox(std::string("The new game could not be set up: the file ") + kTemplateFile +
             " in the program folder is missing or damaged.",
         MsgButtons::OK, MsgIcon::Exclamation);
}

// The whole file is read into a scratch roster first; the game is replaced
// only when every record has been read and makes a playable game.
bool Game::LoadGame() {
  const bool newGame = SavedGamePath.empty();
  const std::string path = newGame ? AppPath + kTemplateFile : SavedGamePath;
  auto scratch = std::make_unique<Roster>();
  scratch->PlayerSpare = roster.PlayerSpare;
  RosterHeader header;
  if (ReadGameFile(path, newGame ? Players : 0, header, *scratch) != RosterReadError::None)
    return false;

  // The abandoned hand stops before anything of the new game is shown.
  StopAllHandTimers();
  picTableMoney = false;
  roster = std::move(*scratch);
  Players = header.Players;
  Hand = header.Hand;
  DealerSeat = header.DealerSeat;
  SmallBlind = header.SmallBlind;
  // A playable game keeps player 1 in slot 1.
  P1Finish = roster.PlayerFinish[1];
  PlayersLeft = 0;
  for (int i = 1; i <= Players; ++i)
    if (roster.PlayerFinish[i] == 0) ++PlayersLeft;
  NextFinisher = PlayersLeft;
  if (newGame) roster.PlayerName[1] = SeatName[1];
  for (int s = 1; s <= 8; ++s) {
    SeatName[s] = roster.PlayerName[s];
    Bank[s] = static_cast<float>(roster.PlayerBank[s]);
  }
  if (Hand == 0) {
    rnd.Reseed();
    DealerSeat = DrawDealerSeat(rnd);
    SmallBlind = kFreshSmallBlind;
  }
  for (int s = 1; s <= 8; ++s) {
    lblBank[s] = {FormatMoney(Bank[s]), true};
    lblName[s] = {SeatName[s], true};
    lblBankDollarSign[s].Visible = true;
  }
  lblBlind.Caption = BlindsCaption(SmallBlind);
  lblGoodLuck = {Players > 8 && PlayersLeft < 9 ? "Final Table!" : "Good Luck!", true};
  FileIsDirty = false;
  BalanceTables();
  // With fewer than two players holding chips the game is over: a hand dealt
  // to one seat would never end.
  if (PlayersWithChips(roster, Players) < 2) {
    ShowFinishedTable(*this);
    return true;
  }
  D = 0;
  StartHand();
  return true;
}

}  // namespace holdem
