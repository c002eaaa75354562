// The game's table window with a 1000-player tournament started and five
// hands played, for tools/measure_startup.py to read its memory: the new
// game is set up as the New Game and player name windows leave it, then
// each hand runs its timers' ticks one after another, the window mirroring
// the game after every tick, player 1 folding or checking when asked. Prints
// "ready" and waits to be ended.
#include <QApplication>
#include <cstdio>

#include "table/Random.h"
#include "table/frmMain.h"

namespace {

constexpr int kHands = 5;
constexpr int kMaxTicksPerHand = 100000;

void PlayHand(holdem::frmMain& window) {
  holdem::Game& game = window.game();
  for (int tick = 0; tick < kMaxTicksPerHand; ++tick) {
    if (game.cmdPlay[1].Visible) game.cmdPlay_Click(game.cmdPlay[1].Enabled ? 1 : 4);
    int running = -1;
    for (int i = 0; i < holdem::kTimerCount; ++i)
      if (game.Timers[i].Enabled) running = i;
    if (running < 0) return;
    game.Tick(static_cast<holdem::TimerId>(running));
    window.Sync();
    QCoreApplication::processEvents();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  holdem::ClockRandom random;
  holdem::frmMain window(random);
  window.Form_Load(QCoreApplication::applicationDirPath().toStdString(), false);
  holdem::Game& game = window.game();
  game.Players = 1000;
  game.SavedGamePath.clear();
  game.SeatName[1] = "Player";
  if (!game.LoadGame()) {
    std::fprintf(stderr, "the new-game template cannot be read\n");
    return 1;
  }
  window.Sync();
  for (int hand = 1; hand <= kHands && !game.GameIsOver; ++hand) {
    PlayHand(window);
    if (hand < kHands && !game.GameIsOver) game.cmdDeal_Click();
    window.Sync();
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
