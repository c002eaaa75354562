#pragma once
// The computer seat's decision and its bet sizes, shared by table 1 and the
// unseen tables.

#include <cstdint>

#include "table/Random.h"

namespace holdem {

enum class ComputerAction {
  NoAction,  // pre-flop with nothing to call
  Fold,
  Stay,      // facing a bet without chips: stays in for nothing
  Call,
  Raise,
  Check,
  Bet,
};

// How the bet after the flop is rounded: table 1 rounds the quotient to
// single precision before Round; the unseen tables keep it in double.
enum class BetQuotient { Single, Double };

struct ComputerDecision {
  ComputerAction action = ComputerAction::NoAction;
  int32_t amount = 0;  // chips put in now, already cut to the stack
};

struct ComputerTurn {
  bool preFlop = true;
  int32_t highBetValue = 0;
  int32_t roundBet = 0;
  double stack = 0;  // the seat's chips
  bool hasRaised = false;
  int16_t callPercent = 0;
  int16_t raisePercent = 0;
  BetQuotient quotient = BetQuotient::Single;
};

// Draws from rnd only for the steps reached, in the order of the rules.
ComputerDecision DecideComputerSeat(RandomSource& rnd, const ComputerTurn& turn);

}  // namespace holdem
