// File > Open with the fake host, over a tournament whose hand is under way.
// A file that is not opened leaves that game exactly as it was; a file that
// is opened deals a game that plays its next hand through, player 1 pressing
// any button and typing any amount, with chips kept in whole hundreds, no
// negative stack, one hand timer at most, every place given once and every
// player without chips placed once the hand is over.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FakeHost.h"
#include "FuzzCheck.h"
#include "GameSnapshot.h"
#include "HeadlessGame.h"
#include "RandomPlayer.h"
#include "table/Game.h"

using namespace holdem;

namespace {

// Ticks and clicks enough for any hand; one that needs more has stalled.
constexpr int kMaxStepsPerHand = 5000;

// The chips of the slots a save writes, once the roster is found to keep
// its rules: no negative stack, chips and places only within the field, and
// every place given once, to a player without chips.
int64_t ChipsInPlay(const Game& g) {
  const testing::RosterTally tally = testing::TallyRoster(g);
  FUZZ_CHECK(tally.faults.empty(), tally.faults.front().c_str());
  return tally.chips;
}

// Plays the hand the open dealt until Deal is offered or the game ends.
void PlayTheHand(Game& g, testing::RandomPlayer& player1) {
  for (int step = 0; step < kMaxStepsPerHand; ++step) {
    FUZZ_CHECK(g.EnabledTimerCount() <= 1, "two hand timers run at once");
    if (g.cmdPlay[1].Visible) {
      FUZZ_CHECK(g.EnabledTimerCount() == 0, "a timer runs while player 1 is asked");
      FUZZ_CHECK(player1.Act(g), "player 1 is asked with no button to press");
      continue;
    }
    const int running = testing::RunningTimer(g);
    if (running < 0) return;
    g.Tick(static_cast<TimerId>(running));
  }
  FUZZ_CHECK(false, "the hand does not end");
}

// After a hand, or a finished game as it opened: only whole hundreds, which
// table 1's stacks hold exactly, and nobody out without a place.
void CheckAfterTheHand(const Game& g) {
  for (int slot = 1; slot <= g.Players; ++slot) {
    FUZZ_CHECK(g.roster.PlayerBank[slot] % 100 == 0, "a stack of odd dollars");
    FUZZ_CHECK(g.roster.PlayerBank[slot] > 0 || g.roster.PlayerFinish[slot] > 0,
               "a player out without a place");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  testing::FakeHost host;
  SeededRandom random(20240611);
  testing::RandomPlayer player1(static_cast<uint32_t>(size));
  host.onBetAmount = [&](PublicVariables g) { player1.TypeBetAmount(g); };
  host.onGameOver = [](PublicVariables, DealButton cmdDeal) { cmdDeal.Hide(); };
  auto game = std::make_unique<Game>(host, random);
  game->AppPath = fuzz::ScratchFolder().string() + "/";
  FUZZ_CHECK(testing::StartNewGame(*game, 80), "the template does not read");
  game->Tick(TimerId::DealHole);
  const GameState before = testing::GameSnapshot(*game);

  host.fileAnswers = {fuzz::WriteScratch("open.sgf", bytes)};
  game->mnuOpen_Click();
  if (!host.msgBoxes.empty()) {
    FUZZ_CHECK(host.msgBoxes.size() == 1 && host.msgBoxes[0].text == "Saved game not opened.",
               "a failed open says something else");
    FUZZ_CHECK(testing::GameSnapshot(*game) == before, "a failed open changed the game");
    return 0;
  }
  const int64_t chips = ChipsInPlay(*game);
  PlayTheHand(*game, player1);
  for (const auto& box : host.msgBoxes) {
    // Player 1's refused amounts are the only boxes a hand shows.
    FUZZ_CHECK(box.title != "Game Not Saved", "a hand reports a file error");
  }
  FUZZ_CHECK(ChipsInPlay(*game) == chips, "chips were made or lost");
  CheckAfterTheHand(*game);
  FUZZ_CHECK(game->GameIsOver || game->cmdDeal.Visible || game->EnabledTimerCount() == 0,
             "the hand ended with nothing to do next");
  return 0;
}
