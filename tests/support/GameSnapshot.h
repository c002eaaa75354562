#pragma once
// Everything a failed load or save must leave as it was: the game's whole
// state, every group of it compared whole, so a field added to any group is
// compared too. Two snapshots are equal exactly when nothing changed.

#include <string>

#include "table/Game.h"

namespace holdem::testing {

inline GameState GameSnapshot(const Game& game) { return game.State(); }

// The groups of state that differ between two snapshots, for a failure
// message; empty when they are equal.
inline std::string ChangedParts(const GameState& before, const GameState& now) {
  std::string changed;
  const auto note = [&](bool same, const char* part) {
    if (!same) changed += changed.empty() ? part : std::string(", ") + part;
  };
  note(before.seats == now.seats, "seat state");
  note(before.tournament == now.tournament, "tournament");
  note(before.settings == now.settings, "settings");
  note(before.exchange == now.exchange, "public exchange");
  note(before.timers == now.timers, "hand timers");
  note(before.view == now.view, "view");
  return changed;
}

}  // namespace holdem::testing
