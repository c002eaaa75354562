#include "table/Game.h"

namespace holdem {

namespace {
// Design-time intervals of the nine hand timers, in TimerId order.
constexpr std::array<int, kTimerCount> kDesignIntervals = {400,  1200, 450,  1200, 450,
                                                           1200, 450,  1200, 1500};
}  // namespace

Game::Game(Host& h, RandomSource& random) : host(h), rnd(random) {
  for (int i = 0; i < kTimerCount; ++i) Timers[i].Interval = kDesignIntervals[i];
  for (int s = 1; s <= 8; ++s) lblBankDollarSign[s].Caption = "Chips: $";
}

int HandTimers::EnabledTimerCount() const {
  int n = 0;
  for (const auto& t : Timers) n += t.Enabled ? 1 : 0;
  return n;
}

void HandTimers::StopAllHandTimers() {
  for (auto& t : Timers) t.Enabled = false;
}

int16_t SeatState::FirstInHandFrom(int a) const {
  int s = a;
  for (int i = 0; i < 8 && !InHand[s]; ++i) s = NextSeat(s);
  return static_cast<int16_t>(s);
}

void Game::Restore(const GameState& state) {
  static_cast<SeatState&>(*this) = state.seats;
  static_cast<TournamentState&>(*this) = state.tournament;
  static_cast<ProgramSettings&>(*this) = state.settings;
  static_cast<PublicExchange&>(*this) = state.exchange;
  static_cast<HandTimers&>(*this) = state.timers;
  static_cast<TableView&>(*this) = state.view;
}

void Game::HideAllArrowsBut(int s) {
  for (int k = 1; k <= 8; ++k) iArrow[k] = (k == s);
}

void Game::Tick(TimerId id) {
  switch (id) {
    case TimerId::DealHole:
      TimerDealHole_Timer();
      break;
    case TimerId::BetHole:
      TimerBetHole_Timer();
      break;
    case TimerId::DealFlop:
      TimerDealFlop_Timer();
      break;
    case TimerId::BetFlop:
      TimerBetFlop_Timer();
      break;
    case TimerId::DealTurn:
      TimerDealTurn_Timer();
      break;
    case TimerId::BetTurn:
      TimerBetTurn_Timer();
      break;
    case TimerId::DealRiver:
      TimerDealRiver_Timer();
      break;
    case TimerId::BetRiver:
      TimerBetRiver_Timer();
      break;
    case TimerId::HandOver:
      TimerHandOver_Timer();
      break;
  }
}

}  // namespace holdem
