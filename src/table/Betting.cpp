// The betting rounds at table 1, one seat per tick, and the computer seat's
// decision that the unseen tables share.
#include "table/Betting.h"

#include "table/Game.h"

namespace holdem {

namespace {

// r x 100 in single precision against a whole percentage.
float Percent(RandomSource& rnd) { return rnd.Next() * 100.0f; }

int32_t RaiseAmount(RandomSource& rnd, const ComputerTurn& t) {
  const int32_t toCall = t.highBetValue - t.roundBet;
  if (t.preFlop) {
    float f = RoundEven(rnd.Next() * 9.0f + 1.0f);
    if (f > 8) f = 10;
    return RoundToInt32((static_cast<double>(f) * t.highBetValue + t.highBetValue - t.roundBet) /
                        100.0) *
           100;
  }
  float f = RoundEven(rnd.Next() * 19.0f + 1.0f);
  if (f > 16) f = 20;
  return RoundToInt32(((t.stack - toCall) * (f * 5.0 / 100.0) + toCall) / 100.0) * 100;
}

int32_t BetAmount(RandomSource& rnd, const ComputerTurn& t) {
  float f = RoundEven(rnd.Next() * 19.0f + 1.0f);
  if (f > 16) f = 20;
  double quotient = f * 5.0 / 100.0 * t.stack / 100.0;
  if (t.quotient == BetQuotient::Single) quotient = static_cast<float>(quotient);
  return RoundToInt32(quotient) * 100;
}

}  // namespace

ComputerDecision DecideComputerSeat(RandomSource& rnd, const ComputerTurn& t) {
  ComputerDecision d;
  if (t.roundBet != t.highBetValue) {
    if (Percent(rnd) <= static_cast<float>(t.callPercent)) {
      const bool raise = Percent(rnd) < static_cast<float>(t.raisePercent) && !t.hasRaised;
      d.action = raise ? ComputerAction::Raise : ComputerAction::Call;
      d.amount = raise ? RaiseAmount(rnd, t) : t.highBetValue - t.roundBet;
    } else {
      // A seat without chips never folds: it stays in for nothing.
      d.action = t.stack > 0 ? ComputerAction::Fold : ComputerAction::Stay;
    }
  } else if (!t.preFlop) {
    const bool bet =
        Percent(rnd) <= static_cast<float>(t.raisePercent) && t.stack != 0 && !t.hasRaised;
    d.action = bet ? ComputerAction::Bet : ComputerAction::Check;
    if (bet) d.amount = BetAmount(rnd, t);
  }
  // Whatever the action, the seat cannot put in more than it has.
  if (t.stack < d.amount) d.amount = RoundToInt32(t.stack);
  return d;
}

void Game::TimerBetHole_Timer() { BettingTick(1, TimerId::BetHole, TimerId::DealFlop); }
void Game::TimerBetFlop_Timer() { BettingTick(2, TimerId::BetFlop, TimerId::DealTurn); }
void Game::TimerBetTurn_Timer() { BettingTick(3, TimerId::BetTurn, TimerId::DealRiver); }
void Game::TimerBetRiver_Timer() { BettingTick(4, TimerId::BetRiver, TimerId::HandOver); }

void Game::BettingTick(int street, TimerId own, TimerId next) {
  const int16_t s = CurrentPlayer;
  const bool preFlop = street == 1;
  if (HighBetIndex != PreviousPlayer) lblBet[PreviousPlayer].Caption.clear();
  if (!InHand[s]) {
    PreviousPlayer = s;
    CurrentPlayer = NextSeat(s);
    return;
  }
  const int32_t toCall = HighBetValue - RoundBet[s];
  HideAllArrowsBut(s);
  if (s == 1) {
    Player1Turn(preFlop, toCall, own, next);
    return;
  }
  SetAIBetOdds(s);
  if (s == HighBetIndex) {
    lblBet[PreviousPlayer].Caption.clear();
    lblBet[s].Caption = preFlop ? "Checked" : "";
    Disable(own);
    Enable(next);
    return;
  }
  if (ComputerActs(street, s, own)) return;
  MoveOnAndClose(preFlop, s, own, next);
}

void Game::Player1Turn(bool preFlop, int32_t toCall, TimerId own, TimerId next) {
  // The closing seat ends the round, except the unraised large blind's option.
  if (HighBetIndex == 1 && (!preFlop || HighBetValue > 2 * SmallBlind)) {
    Disable(own);
    Enable(next);
    return;
  }
  Disable(own);
  for (int i = 1; i <= 4; ++i) cmdPlay[i].Enabled = true;
  lblBet[1].Caption = "Amount to Call: $" + FormatMoney(toCall);
  if (HighBetValue <= RoundBet[1] || Bank[1] <= 0) {
    cmdPlay[2].Enabled = false;
    if (preFlop && LargeBlindSeat != 1) cmdPlay[3].Enabled = false;
  } else {
    cmdPlay[1].Enabled = false;
  }
  for (int i = 1; i <= 4; ++i) cmdPlay[i].Visible = true;
}

bool Game::ComputerActs(int street, int16_t s, TimerId own) {
  const bool preFlop = street == 1;
  const bool facingBet = RoundBet[s] != HighBetValue;
  if (!facingBet && preFlop) return false;  // no action, no draw, no change

  ComputerTurn turn;
  turn.preFlop = preFlop;
  turn.highBetValue = HighBetValue;
  turn.roundBet = RoundBet[s];
  turn.stack = Bank[s];
  turn.hasRaised = HasRaised[s];
  turn.callPercent = CallPercent;
  turn.raisePercent = RaisePercent;
  turn.quotient = BetQuotient::Single;
  const ComputerDecision d = DecideComputerSeat(rnd, turn);
  if (d.action == ComputerAction::Raise) HasRaised[s] = true;
  // On the flop a bet marks the seat only once chips actually go in.
  if (d.action == ComputerAction::Bet && street >= 3) HasRaised[s] = true;
  if (d.action == ComputerAction::Fold) {
    InHand[s] = false;
    --PlayersInHand;
  }

  PutInPot(Bank[s], s, d.amount);
  lblBank[s].Caption = FormatMoney(Bank[s]);
  lblPot.Caption = FormatMoney(Pot);
  const std::string allIn = Bank[s] <= 0 ? " All In" : "";

  if (facingBet) {
    if (RoundBet[s] > HighBetValue) {
      HighBetValue = RoundBet[s];
      HighBetIndex = s;
      HasRaised[s] = true;
      lblBet[s].Caption = "Raised to $" + FormatMoney(HighBetValue) + allIn;
    } else if (d.amount > 0) {
      lblBet[s].Caption = "Called $" + FormatMoney(d.amount) + allIn;
    } else if (InHand[s]) {
      lblBet[s].Caption = "Checked";
    } else {
      lblBet[s].Caption = "Folded";
      icard[s].Visible = false;
      icard[s + 8].Visible = false;
      if (PlayersInHand == 1) {
        Enable(TimerId::HandOver);
        Disable(own);
        return true;
      }
    }
  } else if (d.amount > 0) {
    const std::string word = HighBetValue == 0 ? "Bet $" : "Raised to $";
    HighBetValue = RoundBet[s];
    HighBetIndex = s;
    HasRaised[s] = true;
    lblBet[s].Caption = word + FormatMoney(HighBetValue) + allIn;
  } else {
    if (HighBetIndex == 0) HighBetIndex = s;
    lblBet[s].Caption = "Checked";
  }
  return false;
}

void Game::MoveOnAndClose(bool preFlop, int16_t s, TimerId own, TimerId next) {
  PreviousPlayer = s;
  CurrentPlayer = NextSeat(s);
  // Seats out of the hand and seats without chips are passed over, but the
  // closing seat never is, not even when it has left the hand: player 1's
  // fold can hand the mark to a folded seat, and the round must still close.
  for (int i = 0; i < 8; ++i) {
    if (CurrentPlayer == HighBetIndex || (InHand[CurrentPlayer] && Bank[CurrentPlayer] > 0)) break;
    CurrentPlayer = NextSeat(CurrentPlayer);
  }
  if (CurrentPlayer != HighBetIndex) return;
  // The unraised large blind's option belongs to player 1 alone, while he is
  // still in the hand.
  if (preFlop && HighBetValue == 2 * SmallBlind && CurrentPlayer == 1 && InHand[1]) return;
  if (preFlop && CurrentPlayer == LargeBlindSeat) {
    lblBet[CurrentPlayer].Caption = "Checked";
  } else {
    lblBet[CurrentPlayer].Caption.clear();
  }
  Disable(own);
  Enable(next);
}

}  // namespace holdem
