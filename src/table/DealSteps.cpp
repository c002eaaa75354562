// The deal steps of the timer chain: one card shown per tick, and the start
// of each betting round after the first.
#include "table/Game.h"

namespace holdem {

namespace {
// The card image of hole-card deal position p (0..15).
int HoleImageOf(int seat, int p) { return p < 8 ? seat : seat + 8; }
}  // namespace

void Game::TimerDealHole_Timer() {
  auto seatOf = [&](int p) { return (DealerSeat + p) % 8 + 1; };
  // Positions of seats without chips are passed inside the tick.
  for (int i = 0; i < 8 && D < 16 && !InHand[seatOf(D)]; ++i) ++D;
  if (D < 16) {
    PlayIfSoundOn("DEAL");
    icard[HoleImageOf(seatOf(D), D)].Visible = true;
    ++D;
  }
  if (D >= 16) {
    D = 16;
    lblGoodLuck.Visible = false;
    lblBlind.Visible = false;
    Disable(TimerId::DealHole);
    HideAllArrowsBut(CurrentPlayer);
    RateHoleCards();
    CardsKnown = 2;
    Enable(TimerId::BetHole);
  }
}

void Game::TimerDealFlop_Timer() {
  if (D == 16) StartBettingRound(2);
  if (D < 16 || D > 18) return;
  PlayIfSoundOn("DEAL");
  icard[D + 1].Visible = true;
  ++D;
  if (D == 19) {
    Disable(TimerId::DealFlop);
    CardsKnown = 5;
    EvaluateHands();
    HideAllArrowsBut(CurrentPlayer);
    Enable(TimerId::BetFlop);
  }
}

void Game::DealStreet(int16_t round, int image, TimerId own, TimerId betting) {
  StartBettingRound(round);
  PlayIfSoundOn("DEAL");
  icard[image].Visible = true;
  ++D;
  Disable(own);
  CardsKnown = static_cast<int16_t>(image - 14);  // 6 after the turn, 7 after the river
  EvaluateHands();
  HideAllArrowsBut(CurrentPlayer);
  Enable(betting);
}

void Game::TimerDealTurn_Timer() { DealStreet(3, 20, TimerId::DealTurn, TimerId::BetTurn); }

void Game::TimerDealRiver_Timer() { DealStreet(4, 21, TimerId::DealRiver, TimerId::BetRiver); }

void Game::StartBettingRound(int16_t n) {
  BetRound = n;
  lblBet[PreviousPlayer].Caption.clear();
  lblBet[CurrentPlayer].Caption.clear();
  for (int s = 1; s <= 8; ++s) iArrow[s] = false;
  PreviousPlayer = DealerSeat;
  CurrentPlayer = NextSeat(DealerSeat);
  for (int i = 0; i < 8 && !InHand[CurrentPlayer]; ++i) {
    PreviousPlayer = CurrentPlayer;
    CurrentPlayer = NextSeat(CurrentPlayer);
  }
  for (int s = 1; s <= 8; ++s) {
    HasRaised[s] = false;
    BetTotal[s] += RoundBet[s];
    RoundBet[s] = 0;
    lblBet[s].Caption.clear();
  }
  HighBetIndex = 0;
  HighBetValue = 0;
  P1BetAmount = 0;
}

}  // namespace holdem
