#pragma once
// What the new-game and player-name dialogs decide, without the windows:
// their lists, defaults, enabling and what their buttons write into the game.
// The windows only show this state and forward their events here.

#include <array>
#include <string>
#include <string_view>

#include "table/PublicVariables.h"

namespace holdem {

// The state of the new-game dialog: the entry each drop-down list shows.
struct NewGameForm {
  static constexpr std::array<std::string_view, 2> kGameTypes = {"Single Table", "Tournament"};
  static constexpr std::array<std::string_view, 3> kPlayerCounts = {"80", "200", "1,000"};
  static constexpr std::array<std::string_view, 3> kSpeeds = {"Fast", "Medium", "Slow"};

  std::string cbGameType;
  std::string cbPlayers;
  std::string cbSpeed;
  bool cbPlayersEnabled = false;

  // The dialog's defaults; the speed list offers the game's current speed.
  void Form_Load(const PublicVariables& game);
  void cbGameType_Click();
  // Writes the choice into the game; the window then closes.
  void lblOK_Click(PublicVariables game) const;
  void lblCancel_Click(PublicVariables game) const;
};

// The player-name dialog's rules. A double quote would end the name early in
// a roster file, so the text box refuses it, typed or pasted; line breaks
// would split a record, so they go the same way.
bool IsRefusedNameChar(char c);
std::string WithoutRefusedNameChars(std::string_view text);
// "[OK]" or Enter: the name as typed, not trimmed.
void PlayerNameOK(PublicVariables game, std::string_view typed);
// The name a new game gives player 1.
std::string NameForNewGame(const std::string& typed);

}  // namespace holdem
