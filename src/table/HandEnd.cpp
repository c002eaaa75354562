// After the payout: the hand's result goes into the roster and the tournament
// moves on by one round of hands.
#include "table/HandEnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "table/Game.h"
#include "table/PublicVariables.h"

namespace holdem {

int32_t WholeChips(double bank) {
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  const double whole = RoundEven(bank);
  if (std::isnan(whole)) return 0;
  return static_cast<int32_t>(std::clamp(whole, kLow, kHigh));
}

std::string OrdinalSuffix(int place) {
  const int n = std::abs(place);
  const int lastTwo = n % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  switch (n % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

std::string FinishedCaption(int place) {
  return "You Finished " + std::to_string(place) + OrdinalSuffix(place);
}

std::string BlindsCaption(int32_t smallBlind) {
  return "Blinds: $" + FormatMoney(smallBlind) + " - $" + FormatMoney(2.0 * smallBlind);
}

namespace {

// Everyone who has just lost the last chip, at any table, gets the next
// place down, in slot order; earlier finishers keep theirs.
void PlaceFinishers(TournamentState& g, int16_t players) {
  Roster& r = g.roster;
  const int last = std::clamp<int>(players, 0, kMaxSlots);
  g.PlayersLeft = 0;
  for (int slot = 1; slot <= last; ++slot) {
    if (r.PlayerBank[slot] > 0) {
      ++g.PlayersLeft;
    } else if (r.PlayerFinish[slot] == 0) {
      r.PlayerFinish[slot] = g.NextFinisher;
      if (r.PlayerID[slot] == 1) g.P1Finish = g.NextFinisher;
      --g.NextFinisher;
    }
  }
}

}  // namespace

void FinishHand(Game& g) {
  for (int s = 1; s <= 8; ++s) {
    g.roster.PlayerBank[s] = WholeChips(g.Bank[s]);
    // The other tables use the seat arrays next and balancing may re-seat
    // slots 1..8, so the pot breakdown keeps its own copy of the names.
    g.PName[s] = g.roster.PlayerName[s];
  }
  g.PlayOtherTables();
  g.SetBlinds();
  g.lblBlind.Caption = BlindsCaption(g.SmallBlind);
  g.FileIsDirty = true;
  PlaceFinishers(g, g.Players);
  g.mnuSave.Enabled = true;
  g.mnuSaveAs.Enabled = true;

  if (g.roster.PlayerBank[1] <= 0 && g.roster.PlayerFinish[1] >= 1) {
    g.GameOver();
  } else if (g.PlayersLeft == 1) {
    g.GameWon();
  } else {
    g.BalanceTables();
    g.cmdDeal.Visible = true;
    g.cmdStandings.Visible = true;
    g.cmdFloor.Visible = true;
  }
}

void Game::GameOver() {
  PlaySound("GAMEOVER");
  GameIsOver = true;
  host.ShowGameOver(PublicVariables(*this), DealButton(cmdDeal));
}

void Game::GameWon() {
  picTableMoney = true;
  PlaySound("WIN");
  GameIsOver = true;
  host.Pause(1000);
}

}  // namespace holdem
