#include "RandomPlayer.h"

#include <string>
#include <vector>

#include "table/BetAmount.h"
#include "table/Game.h"

namespace holdem::testing {

bool RandomPlayer::Act(Game& game) {
  std::vector<int> enabled;
  for (int i = 1; i <= 4; ++i)
    if (game.cmdPlay[i].Visible && game.cmdPlay[i].Enabled) enabled.push_back(i);
  if (enabled.empty()) return false;
  game.cmdPlay_Click(enabled[Below(static_cast<int>(enabled.size()))]);
  return true;
}

void RandomPlayer::TypeBetAmount(PublicVariables game) {
  BetAmountDialog dialog(game);
  // The most that may go in on top of the call, in whole hundreds.
  const int64_t room = static_cast<int64_t>(game.GetP1Bank()) -
                       (game.GetHighBetIndex() != 0 ? game.GetP1AmountToCall() : 0);
  const int64_t hundreds = room > 0 ? room / 100 : 0;
  for (int attempt = 0; attempt < 4 && !dialog.Unloaded; ++attempt) {
    switch (Below(10)) {
      case 0:
        dialog.cmdCancel_Click();
        continue;
      case 1:
        dialog.cmdBetMax_Click();
        break;
      case 2:  // nothing, or nothing but a zero
        dialog.txtBetAmount = Below(2) ? "" : "0";
        break;
      case 3:  // not a multiple of $100
        dialog.txtBetAmount = std::to_string(100 * Below(50) + 1 + Below(99));
        break;
      case 4:  // more than the stack, now and then past 32 bits
        dialog.txtBetAmount =
            Below(4) ? std::to_string((hundreds + 1 + Below(20)) * 100) : "99999999999";
        break;
      case 5: {  // typed key by key and taken with Enter; letters are refused
        dialog.txtBetAmount.clear();
        const std::string keys =
            std::to_string(100 * (1 + (hundreds > 0 ? Below(static_cast<int>(std::min<int64_t>(
                                                                hundreds, 1000))) : 0))) +
            (Below(3) ? "" : "x");
        for (const char key : keys)
          if (dialog.txtBetAmount_KeyPress(key)) dialog.txtBetAmount += key;
        dialog.txtBetAmount_KeyPress(13);
        continue;
      }
      default:  // a legal amount, when there is one
        dialog.txtBetAmount =
            std::to_string(100 * (1 + (hundreds > 1 ? static_cast<int64_t>(rng_() % hundreds)
                                                    : 0)));
        break;
    }
    dialog.cmdOK_Click();
  }
  if (!dialog.Unloaded) dialog.cmdCancel_Click();
}

}  // namespace holdem::testing
