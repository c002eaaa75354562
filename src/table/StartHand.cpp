// The start of every hand at table 1: seats from the roster, the dealer
// button, the blinds, the shuffle and the deal. Every card of the hand is
// decided here; the deal steps only show them.
#include "table/Game.h"

namespace holdem {

namespace {
// Posts a blind of b at seat s, or all the seat has when it is short. The
// round bet grows rather than being set: a table with one seat holding chips
// posts both blinds from that seat, and neither may vanish.
void PostBlind(Game& g, int s, int32_t b, const std::string& caption) {
  if (g.Bank[s] < static_cast<float>(b)) {
    g.lblBet[s].Caption = caption + FormatMoney(g.Bank[s]) + " All In";
    // The roster holds whole dollars, so this leaves the stack at 0.
    g.PutInPot(g.Bank[s], s, static_cast<int32_t>(g.Bank[s]));
  } else {
    g.lblBet[s].Caption = caption + FormatMoney(b);
    g.PutInPot(g.Bank[s], s, b);
  }
  g.lblBank[s].Caption = FormatMoney(g.Bank[s]);
}
}  // namespace

void Game::cmdDeal_Click() { StartHand(); }

void Game::ShuffleAndDeal(int16_t dealer) {
  for (int k = 0; k < 52; ++k) Deck[k] = static_cast<int16_t>(k + 1);
  for (int i = 0; i < 3; ++i) rnd.Reseed();
  // A rounded draw, not a truncated one: the end values 0 and n come up half
  // as often as the others.
  for (int i = 0; i < 52; ++i) {
    const int n = 51 - i;
    const float r = rnd.Next();
    const int j = static_cast<int>(RoundEven(static_cast<float>(n) * r));
    Shuffled[i] = Deck[j];
    Deck[j] = Deck[n];
  }
  for (auto& cards : SeatCards) cards.fill(0);
  int s = dealer;
  for (int k = 1; k <= 8; ++k) {
    s = NextSeat(s);
    SeatCards[s][1] = Shuffled[k - 1];
    SeatCards[s][2] = Shuffled[k + 7];
  }
  for (int seat = 1; seat <= 8; ++seat)
    for (int i = 1; i <= 5; ++i) SeatCards[seat][i + 2] = Shuffled[i + 15];
}

void Game::StartHand() {
  mnuSave.Enabled = false;
  mnuSaveAs.Enabled = false;
  HandOver = false;
  cmdDeal.Visible = false;
  cmdStandings.Visible = false;
  cmdFloor.Visible = false;
  lblBlind.Visible = true;
  HideActionButtons();
  // A 16-bit count: a damaged save near the limit must not wrap into a
  // negative hand number.
  if (Hand < INT16_MAX) ++Hand;
  BetRound = 1;
  D = 0;
  Pot = 0;
  lblPotLabel.Visible = true;
  lblPot.Visible = true;
  HighBetIndex = 0;
  HighBetValue = 0;
  PlayersInHand = 0;

  for (int s = 1; s <= 8; ++s) {
    lblName[s].Caption = roster.PlayerName[s];
    Bank[s] = static_cast<float>(roster.PlayerBank[s]);
    lblBank[s].Caption = FormatMoney(Bank[s]);
    iArrow[s] = false;
    HoleClass[s] = 9;
    HandRank[s] = 200;
    HandName[s].clear();
    HasRaised[s] = false;
    RoundBet[s] = 0;
    BetTotal[s] = 0;
    lblBet[s].Caption.clear();
    lblBet[s].Visible = true;
    lblPaid[s].Visible = false;
    InHand[s] = Bank[s] > 0;
    if (InHand[s]) ++PlayersInHand;
    lblName[s].Visible = lblBankDollarSign[s].Visible = lblBank[s].Visible = InHand[s];
  }

  for (int i = 0; i < 8; ++i) {
    DealerSeat = NextSeat(DealerSeat < 1 || DealerSeat > 8 ? 8 : DealerSeat);
    if (InHand[DealerSeat]) break;
  }
  SmallBlindSeat = FirstInHandFrom(NextSeat(DealerSeat));
  LargeBlindSeat = FirstInHandFrom(NextSeat(SmallBlindSeat));
  PreviousPlayer = LargeBlindSeat;
  if (PlayersInHand == 2) {
    CurrentPlayer = SmallBlindSeat;
  } else if (PlayersInHand == 3) {
    CurrentPlayer = DealerSeat;
  } else {
    CurrentPlayer = FirstInHandFrom(NextSeat(LargeBlindSeat));
  }

  PostBlind(*this, SmallBlindSeat, SmallBlind, "Small Blind: $");
  PostBlind(*this, LargeBlindSeat, 2 * SmallBlind, "Large Blind: $");
  lblPot.Caption = FormatMoney(Pot);
  HighBetIndex = LargeBlindSeat;
  HighBetValue = 2 * SmallBlind;
  for (int s = 1; s <= 8; ++s) iButton[s] = (s == DealerSeat);

  for (int k = 1; k <= 21; ++k) icard[k].Visible = false;
  ShuffleAndDeal(DealerSeat);
  for (int k = 1; k <= 16; ++k) icard[k].Picture = kCardBack;
  for (int k = 17; k <= 21; ++k) icard[k].Picture = Shuffled[k - 1];
  icard[1].Picture = SeatCards[1][1];
  icard[9].Picture = SeatCards[1][2];
  lblGoodLuck.Visible = true;
  Enable(TimerId::DealHole);
}

}  // namespace holdem
