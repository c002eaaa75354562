// The hands at tables 2 and up: every time a hand ends at table 1, each other
// table in play plays one whole hand at once, unseen. The rules are table
// 1's, run as plain loops; the showdown compares codes alone and has no side
// pots, only a pay-back of what a seat put in above the biggest winner.
#include "tournament/OtherTables.h"

#include <algorithm>
#include <string>

#include "table/Betting.h"
#include "table/Evaluator.h"
#include "table/Game.h"

namespace holdem {

namespace {

// The streets after the flop: round, deal position, cards known.
struct Street {
  int16_t round, d, cardsKnown;
};
constexpr Street kFlop{2, 19, 5};
constexpr Street kLaterStreets[] = {{3, 20, 6}, {4, 21, 7}};

void LoadTable(SeatState& g, const Roster& roster, int16_t t) {
  g.BetRound = 1;
  g.CardsKnown = 0;
  g.D = 0;
  g.Pot = 0;
  g.HighBetIndex = 0;
  g.HighBetValue = 0;
  g.PlayersInHand = 0;
  for (int s = 1; s <= 8; ++s) {
    g.Winner[s] = 0;
    g.HoleClass[s] = 9;
    g.HandRank[s] = 200;
    g.HandName[s].clear();
    g.HasRaised[s] = false;
    g.RoundBet[s] = 0;
    g.BetTotal[s] = 0;
    g.TableBank[s] = roster.PlayerBank[SlotOf(t, s)];
    g.InHand[s] = g.TableBank[s] > 0;
    if (g.InHand[s]) ++g.PlayersInHand;
  }
}

// Puts up to `amount` of the seat's chips into the pot: a short blind is all in.
void PutIn(SeatState& g, int s, int32_t amount) {
  g.PutInPot(g.TableBank[s], s, std::min(amount, g.TableBank[s]));
}

void StartStreet(SeatState& g, const Street& street, int16_t dealer) {
  g.BetRound = street.round;
  g.CurrentPlayer = g.FirstInHandFrom(NextSeat(dealer));
  for (int s = 1; s <= 8; ++s) {
    g.HasRaised[s] = false;
    g.BetTotal[s] += g.RoundBet[s];
    g.RoundBet[s] = 0;
  }
  g.HighBetIndex = 0;
  g.HighBetValue = 0;
  g.D = street.d;
  g.CardsKnown = street.cardsKnown;
}

// The next seat that is in the hand and has chips, or the closing seat;
// back at the seat after s when none of the eight stops the walk.
int16_t NextToAct(const SeatState& g, int16_t s) {
  int16_t seat = NextSeat(s);
  for (int i = 0; i < 8; ++i) {
    if (g.InHand[seat] && (g.TableBank[seat] > 0 || seat == g.HighBetIndex)) break;
    seat = NextSeat(seat);
  }
  return seat;
}

// The hand rank codes of the seats in the hand; the names and best ranks
// that table 1 shows are never read here.
void RankHands(SeatState& g) {
  for (int s = 1; s <= 8; ++s)
    g.HandRank[s] = g.InHand[s] ? EvaluateSeatCode(g.SeatCards[s], g.CardsKnown) : kNotInHandCode;
}

// Applies one seat's decision; true when its fold left one seat in the hand.
bool ActFor(SeatState& g, RandomSource& rnd, int16_t s, bool preFlop) {
  ComputerTurn turn;
  turn.preFlop = preFlop;
  turn.highBetValue = g.HighBetValue;
  turn.roundBet = g.RoundBet[s];
  turn.stack = g.TableBank[s];
  turn.hasRaised = g.HasRaised[s];
  turn.callPercent = g.CallPercent;
  turn.raisePercent = g.RaisePercent;
  turn.quotient = BetQuotient::Double;
  const ComputerDecision d = DecideComputerSeat(rnd, turn);
  if (d.action == ComputerAction::Raise) g.HasRaised[s] = true;
  const bool folded = d.action == ComputerAction::Fold;
  if (folded) {
    g.InHand[s] = false;
    --g.PlayersInHand;
  }
  PutIn(g, s, d.amount);
  if (g.RoundBet[s] > g.HighBetValue) {
    g.HighBetValue = g.RoundBet[s];
    g.HighBetIndex = s;
    g.HasRaised[s] = true;
  } else if (!preFlop && d.amount == 0 && g.HighBetIndex == 0) {
    g.HighBetIndex = s;  // the first check marks where the round closes
  }
  return folded && g.PlayersInHand == 1;
}

}  // namespace

void PlayTableBettingRound(SeatState& g, RandomSource& rnd) {
  const bool preFlop = g.BetRound == 1;
  for (int turn = 0; turn < kMaxTurnsPerRound; ++turn) {
    const int16_t s = g.CurrentPlayer;
    if (preFlop && !g.InHand[s]) continue;
    g.SetAIBetOdds(s);
    if (s == g.HighBetIndex) return;
    if (ActFor(g, rnd, s, preFlop)) return;
    g.PreviousPlayer = s;
    g.CurrentPlayer = NextToAct(g, s);
    if (g.CurrentPlayer == g.HighBetIndex) return;
  }
}

TablePayout PlayTableShowdown(SeatState& g) {
  int16_t WinnerCount = 0;
  for (int s = 1; s <= 8; ++s) {
    g.BetTotal[s] += g.RoundBet[s];
    if (!g.InHand[s]) {
      g.HandRank[s] = 200;
      continue;
    }
    // Equal codes tie outright: kickers are not compared here.
    if (WinnerCount == 0 || g.HandRank[s] < g.HandRank[g.Winner[1]]) {
      WinnerCount = 1;
      g.Winner[1] = static_cast<int16_t>(s);
    } else if (g.HandRank[s] == g.HandRank[g.Winner[1]]) {
      g.Winner[++WinnerCount] = static_cast<int16_t>(s);
    }
  }
  const int64_t PotAtShowdown = g.Pot;
  int32_t TopWinnerTotal = 0;
  for (int w = 1; w <= WinnerCount; ++w)
    TopWinnerTotal = std::max(TopWinnerTotal, g.BetTotal[g.Winner[w]]);

  int64_t PaidBack = 0;
  int64_t PaidOut = 0;
  for (int s = 1; s <= 8; ++s) {
    if (!g.InHand[s] || g.BetTotal[s] <= TopWinnerTotal) continue;
    const int32_t back = g.BetTotal[s] - TopWinnerTotal;
    g.TableBank[s] += back;
    g.Pot -= back;
    PaidBack += back;
    PaidOut += back;
  }
  if (WinnerCount >= 2) {
    for (int w = 1; w <= WinnerCount; ++w) {
      if (g.Pot % (100 * WinnerCount) == 0) break;
      g.TableBank[g.Winner[w]] += 100;
      g.Pot -= 100;
      PaidOut += 100;
    }
  }
  // The share keeps its fraction until it is added: the sum is what rounds.
  const double share = static_cast<double>(g.Pot) / WinnerCount;
  for (int w = 1; w <= WinnerCount; ++w) {
    int32_t& bank = g.TableBank[g.Winner[w]];
    bank = RoundToInt32(bank + share);
    PaidOut = static_cast<int64_t>(RoundEven(static_cast<double>(PaidOut) + share));
  }
  return {PotAtShowdown, PaidOut, PaidBack, WinnerCount};
}

std::string PayoutMismatch(const TablePayout& p) {
  if (p.PaidOut == p.PotAtShowdown) return {};
  return "Total Pot: " + std::to_string(p.PotAtShowdown) +
         "   Total Paid: " + std::to_string(p.PaidOut) +
         "   Paid Back: " + std::to_string(p.PaidBack) +
         "   Winners: " + std::to_string(p.WinnerCount);
}

void Game::PlayOtherTables() {
  const int last = std::min<int>(NumTables, kMaxTables);
  for (int16_t t = 2; t <= last; ++t) PlayTableHand(t);
}

void Game::PlayTableHand(const int16_t& t) {
  if (t < 1 || t > kMaxTables) return;
  LoadTable(*this, roster, t);
  // A table with one player with chips, or none, plays no hand.
  if (PlayersInHand < 2) return;

  int16_t& dealer = TableDealer[t];
  for (int i = 0; i < 8; ++i) {
    dealer = NextSeat(dealer);
    if (InHand[dealer]) break;
  }
  SmallBlindSeat = FirstInHandFrom(NextSeat(dealer));
  LargeBlindSeat = FirstInHandFrom(NextSeat(SmallBlindSeat));
  CurrentPlayer = FirstInHandFrom(NextSeat(LargeBlindSeat));
  PutIn(*this, SmallBlindSeat, SmallBlind);
  PutIn(*this, LargeBlindSeat, 2 * SmallBlind);
  HighBetIndex = LargeBlindSeat;
  HighBetValue = 2 * SmallBlind;

  ShuffleAndDeal(dealer);
  D = 16;
  CardsKnown = 2;
  RateHoleCards();

  PlayTableBettingRound(*this, rnd);
  if (PlayersInHand > 1) StartStreet(*this, kFlop, dealer);
  // A fold before the flop leaves one seat, evaluated on its two cards.
  RankHands(*this);
  for (const Street& street : kLaterStreets) {
    if (PlayersInHand <= 1) break;
    PlayTableBettingRound(*this, rnd);
    if (PlayersInHand <= 1) break;
    StartStreet(*this, street, dealer);
    RankHands(*this);
  }
  if (PlayersInHand > 1) PlayTableBettingRound(*this, rnd);
  const TablePayout payout = PlayTableShowdown(*this);
  for (int s = 1; s <= 8; ++s) roster.PlayerBank[SlotOf(t, s)] = TableBank[s];
  if (const std::string mismatch = PayoutMismatch(payout); !mismatch.empty()) MsgBox(mismatch);
}

}  // namespace holdem
