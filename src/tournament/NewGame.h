#pragma once
// Setting up a game: the helpers that New and Open share with LoadGame.

#include <cstdint>
#include <string>

#include "table/Game.h"
#include "table/Random.h"

namespace holdem {

// The new-game template, in the program folder.
inline constexpr const char* kTemplateFile = "gamedata.dat";

// The dealer seat of a fresh game: round(r * 7) + 1 with the product taken in
// single precision and rounded half to even, so seats 1 and 8 come up half
// as often as the others.
int16_t DrawDealerSeat(RandomSource& random);

// What the New and Open dialogs write into the game before LoadGame reads
// the file. A read that fails puts it back, so the game in memory (or the
// idle table) goes on exactly as it was.
struct LoadRequestBackup {
  int16_t Players;
  int16_t GameSpeed;
  int16_t Hand;
  std::string SavedGamePath;
  std::string SeatName1;

  static LoadRequestBackup Take(const Game& game);
  void Restore(Game& game) const;
};

}  // namespace holdem
