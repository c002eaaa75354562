// A click on the pot opens the breakdown of what each seat of table 1 put in.
#include <algorithm>
#include <limits>

#include "table/Game.h"
#include "table/PublicVariables.h"

namespace holdem {

void Game::lblPot_Click() {
  // While the hand runs the list is live; once it has ended the copies the
  // hand end took stay, since other tables reuse the seat arrays.
  if (!HandOver) {
    for (int k = 1; k <= 8; ++k) {
      PBetTotal[k] = BetTotal[k] + RoundBet[k];
      PName[k] = roster.PlayerName[k];
    }
  }
  int64_t sum = 0;
  for (int k = 1; k <= 8; ++k) sum += PBetTotal[k];
  T1Pot = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
  host.ShowPotBreakdown(PublicVariables(*this));
}

}  // namespace holdem
