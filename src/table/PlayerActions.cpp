// Player 1's four action buttons: Check, Call, Bet/Raise and Fold.
#include "table/Game.h"
#include "table/PublicVariables.h"

namespace holdem {

namespace {
struct StreetTimers {
  TimerId betting;
  TimerId next;
};
constexpr StreetTimers kStreetTimers[] = {{TimerId::BetHole, TimerId::DealFlop},
                                          {TimerId::BetFlop, TimerId::DealTurn},
                                          {TimerId::BetTurn, TimerId::DealRiver},
                                          {TimerId::BetRiver, TimerId::HandOver}};

StreetTimers StreetOf(int16_t betRound) {
  return kStreetTimers[betRound >= 1 && betRound <= 4 ? betRound - 1 : 0];
}
}  // namespace

void Game::PassTurn() {
  for (int i = 0; i < 8; ++i) {
    PreviousPlayer = CurrentPlayer;
    CurrentPlayer = NextSeat(CurrentPlayer);
    if (InHand[CurrentPlayer]) break;
  }
}

void Game::HideActionButtons() {
  for (int i = 1; i <= 4; ++i) cmdPlay[i].Visible = false;
}

// After a check or a call: seat 1 holds the mark only as the unraised large
// blind, and seat 2 is the seat play reaches next, so either closes the round.
void Game::CloseOrPass() {
  const StreetTimers timers = StreetOf(BetRound);
  if (HighBetIndex == 1 || HighBetIndex == 2) {
    Enable(timers.next);
  } else {
    PassTurn();
    Enable(timers.betting);
  }
}

void Game::Player1Pays(int32_t amount) {
  PutInPot(Bank[1], 1, amount);
  lblBank[1].Caption = FormatMoney(Bank[1]);
  lblPot.Caption = FormatMoney(Pot);
}

void Game::cmdPlay_Click(int index) {
  PlayIfSoundOn("BUTTONCLICK");
  switch (index) {
    case 1:
      HideActionButtons();
      lblBet[1].Caption = "Checked";
      if (HighBetIndex == 0) {
        // The first check of the round takes the mark; play goes on.
        HighBetIndex = 1;
        PassTurn();
        Enable(StreetOf(BetRound).betting);
      } else {
        CloseOrPass();
      }
      break;
    case 2: {
      HideActionButtons();
      int32_t amount = HighBetValue - RoundBet[1];
      if (Bank[1] < static_cast<float>(amount)) {
        amount = RoundToInt32(Bank[1]);
        lblBet[1].Caption = "Called $" + FormatMoney(amount) + " All In";
      } else {
        lblBet[1].Caption = "Called $" + FormatMoney(amount);
      }
      Player1Pays(amount);
      CloseOrPass();
      break;
    }
    case 3:
      Player1BetOrRaise();
      break;
    case 4:
      Player1Folds();
      break;
    default:
      break;
  }
}

void Game::Player1BetOrRaise() {
  if (Bank[1] == 0) {
    MsgBox("You're all in. You have no more chips to bet!", MsgButtons::OK, MsgIcon::Information);
    return;
  }
  P1BetAmount = 0;
  P1Bank = RoundToInt32(Bank[1]);
  P1AmountToCall = HighBetValue - RoundBet[1];
  if (Bank[1] <= static_cast<float>(P1AmountToCall)) {
    MsgBox("You do not have enough chips to raise!", MsgButtons::OK, MsgIcon::Information);
    return;
  }
  host.ShowBetAmount(PublicVariables(*this));
  if (P1BetAmount == 0) return;  // cancelled: the buttons stay up

  HideActionButtons();
  const std::string allIn = Bank[1] == static_cast<float>(P1BetAmount) ? " All In" : "";
  if (HighBetValue == 0) {
    lblBet[1].Caption = "Bet $" + FormatMoney(P1BetAmount) + allIn;
    HighBetIndex = 1;
    HighBetValue += P1BetAmount;
  } else {
    HighBetValue = RoundBet[1] + P1BetAmount;
    HighBetIndex = 1;
    P1Raise = P1BetAmount - P1AmountToCall;
    lblBet[1].Caption =
        "Raise $" + FormatMoney(P1Raise) + " to $" + FormatMoney(HighBetValue) + allIn;
  }
  Player1Pays(P1BetAmount);
  PassTurn();
  Enable(StreetOf(BetRound).betting);
}

void Game::Player1Folds() {
  InHand[1] = false;
  icard[1].Visible = false;
  icard[9].Visible = false;
  lblBet[1].Caption = "Folded";
  --PlayersInHand;
  HideActionButtons();
  if (PlayersInHand == 1) {
    Enable(TimerId::HandOver);
    return;
  }
  if (HighBetIndex == 1 || HighBetIndex == 2) {
    // The mark moves to the largest round bet among seats 2..8, the lowest
    // seat on ties; with nothing in, it stays where it was.
    HighBetValue = 0;
    for (int16_t s = 2; s <= 8; ++s) {
      if (RoundBet[s] > HighBetValue) {
        HighBetIndex = s;
        HighBetValue = RoundBet[s];
      }
    }
  }
  PassTurn();
  Enable(StreetOf(BetRound).betting);
}

}  // namespace holdem
