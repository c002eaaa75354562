#pragma once
// Whole games played without a display, for the headless game test and the
// bench program: a new game set up from the template, player 1 following a
// simple policy whenever the action buttons are up, the enabled hand timer
// ticked until the hand waits or ends, and Deal pressed between hands. What
// must always hold is checked after every tick and every hand; broken rules
// are collected as text.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace holdem {
class Game;
}

namespace holdem::testing {

// Sets up a fresh game of `players` from the new-game template, as loading
// one does (drawn dealer, blinds of $100, balanced tables), and deals its
// first hand; player1Chips above 0 replaces player 1's stack. False when the
// template cannot be read.
bool StartNewGame(Game& game, int16_t players, int32_t player1Chips = 0);

// The same with the chips of the whole field set to fieldChips (whole
// hundreds): player 1 takes what the others leave, and with evenField the
// others first take equal stacks of whole hundreds from it, otherwise they
// keep the template's.
bool StartNewGame(Game& game, int16_t players, int64_t fieldChips, bool evenField);

// The hand timer that runs (the first, if several do), or -1 when none does.
int RunningTimer(const Game& game);

// What a roster between hands keeps: no negative stack, no chips beyond the
// field, no place for a player who holds chips, no place given twice, and
// every place above the next one to give and within the field.
struct RosterTally {
  int64_t chips = 0;                // in every slot
  std::set<int> places;             // given so far
  std::vector<std::string> faults;  // the rules broken
};
RosterTally TallyRoster(const Game& game);

// Runs table 1's hand, player 1 folding when asked, until the hand-end
// timer is the one to tick.
void PlayToHandOver(Game& game);

struct HeadlessOutcome {
  int hands = 0;
  bool over = false;  // GameOver or GameWon ended it
  bool player1Out = false;
  bool reopened = false;  // saved and opened again on the way
  int16_t playersLeft = 0;
  int16_t player1Finish = 0;
  std::vector<std::string> faults;  // the first few broken rules
};

// How player 1 plays: Loose calls anything up to a third of the stack and
// bets or raises now and then; Tight does so only with a good hand (a high
// hole-card class before the flop, a pair or better after it), else checks
// or folds, and so tends to last into the late game. Random presses any
// enabled button and types any amount, legal or not (RandomPlayer).
enum class Policy { Loose, Tight, Random };

struct HeadlessSetup {
  int16_t players = 8;  // 8, 80, 200 or 1000
  uint32_t seed = 1;
  Policy policy = Policy::Loose;
  // Player 1's chips at the start; 0 keeps the template's. A deep stack with
  // the tight policy carries player 1 through the whole tournament.
  int32_t player1Chips = 0;
  int maxHands = 32000;  // hands at table 1
  // Draws from the program's own clock-seeded source instead of the seeded
  // one: the game no longer repeats, but it runs what the player runs.
  bool clockSeeded = false;
  // After this hand (0: never) the game is saved, opened again through File
  // > Open into a fresh game, and played on from there.
  int reopenAfterHand = 0;
  // Above 0: the chips of the whole field, as StartNewGame shares them out,
  // in place of player1Chips.
  int64_t fieldChips = 0;
  bool evenField = false;
};

HeadlessOutcome PlayHeadlessGame(const HeadlessSetup& setup);

}  // namespace holdem::testing
