#include "HeadlessGame.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include <unistd.h>

#include "FakeHost.h"
#include "RandomPlayer.h"
#include "table/BetAmount.h"
#include "table/Game.h"
#include "table/HandEnd.h"
#include "tournament/RosterFile.h"

namespace holdem::testing {

namespace {

constexpr size_t kMaxFaults = 5;
// A hand takes a few hundred ticks and clicks at most; one that stalls
// would run on for ever.
constexpr int kMaxTicksPerHand = 5000;

std::string TemplatePath() {
  return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data" / "gamedata.dat")
      .string();
}


class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessSetup& setup)
      : seeded_(setup.seed),
        random_(setup.clockSeeded ? static_cast<RandomSource&>(clock_) : seeded_),
        policy_(setup.seed ^ 0x5eedu),
        tight_(setup.policy == Policy::Tight),
        random1_(setup.policy == Policy::Random ? std::make_unique<RandomPlayer>(setup.seed) : nullptr),
        reopenAfterHand_(setup.reopenAfterHand),
        savePath_(std::filesystem::temp_directory_path() /
                  ("holdem_headless_" + std::to_string(::getpid()) + "_" +
                   std::to_string(setup.seed) + ".sgf")) {
    host_.onBetAmount = [this](PublicVariables g) {
      if (random1_) return random1_->TypeBetAmount(g);
      TypeBetAmount(g);
    };
    host_.onGameOver = [](PublicVariables, DealButton cmdDeal) { cmdDeal.Hide(); };  // "[CLOSE]"
    NewGame(setup);
  }

  HeadlessOutcome Play(int maxHands) {
    while (outcome_.hands < maxHands && !Failed()) {
      PlayHand();
      ++outcome_.hands;
      CheckHandEnd();
      if (game_->GameIsOver || Failed()) break;
      if (outcome_.hands == reopenAfterHand_) {
        Reopen();
      } else {
        game_->cmdDeal_Click();
      }
    }
    outcome_.over = game_->GameIsOver;
    outcome_.player1Out = game_->roster.PlayerBank[1] <= 0;
    outcome_.playersLeft = game_->PlayersLeft;
    outcome_.player1Finish = game_->P1Finish;
    if (game_->GameIsOver) CheckGameEnd();
    return outcome_;
  }

 private:
  void NewGame(const HeadlessSetup& setup) {
    const bool started =
        setup.fieldChips > 0
            ? StartNewGame(*game_, setup.players, setup.fieldChips, setup.evenField)
            : StartNewGame(*game_, setup.players, setup.player1Chips);
    if (!started) {
      Fault("the new-game template cannot be read");
      return;
    }
    for (int slot = 1; slot <= kMaxSlots; ++slot) chips_ += game_->roster.PlayerBank[slot];
  }

  // Saves between hands, opens the file into a fresh game through the File
  // menu, and carries on there: Open deals the next hand at once.
  void Reopen() {
    host_.fileAnswers = {savePath_.string()};
    game_->mnuSaveAs_Click();
    auto opened = std::make_unique<Game>(host_, random_);
    opened->AppPath = game_->AppPath;
    host_.fileAnswers = {savePath_.string()};
    opened->mnuOpen_Click();
    std::filesystem::remove(savePath_);
    for (const auto& box : host_.msgBoxes) Fault("message box on save or open: " + box.text);
    host_.msgBoxes.clear();
    if (opened->EnabledTimerCount() != 1) Fault("the opened game deals no hand");
    game_ = std::move(opened);
    outcome_.reopened = true;
  }

  void PlayHand() {
    for (int tick = 0; tick < kMaxTicksPerHand; ++tick) {
      CheckTimers();
      if (game_->cmdPlay[1].Visible) {
        ActForPlayer1();
        continue;
      }
      const int running = RunningTimer(*game_);
      if (running < 0) {
        if (!game_->cmdDeal.Visible && !game_->GameIsOver)
          Fault("the hand stopped with nothing to do");
        return;
      }
      game_->Tick(static_cast<TimerId>(running));
    }
    Fault("a hand did not end");
  }

  bool Enabled(int i) const { return game_->cmdPlay[i].Visible && game_->cmdPlay[i].Enabled; }

  // Player 1's hand, as the tight policy judges it.
  bool Good() const {
    return game_->CardsKnown == 2 ? game_->HoleClass[1] <= 4 : game_->HandRank[1] <= 151;
  }
  bool Strong() const {
    return game_->CardsKnown == 2 ? game_->HoleClass[1] <= 2 : game_->HandRank[1] <= 138;
  }

  // Bets or raises now and then; calls up to a third of the stack; else
  // checks when it may, else folds.
  void ActForPlayer1() {
    if (random1_) {
      random1_->Act(*game_);
      host_.msgBoxes.clear();  // the refusals of a bet are part of the play
      return;
    }
    const int32_t toCall = game_->HighBetValue - game_->RoundBet[1];
    const bool mayBet = !tight_ || Strong();
    const bool mayCall = !tight_ || Good();
    if (mayBet && Chance(0.12) && Enabled(3) &&
        game_->Bank[1] > static_cast<float>(std::max(toCall, 0))) {
      game_->cmdPlay_Click(3);
      if (!game_->cmdPlay[1].Visible) return;  // the bet went in
    }
    if (mayCall && Enabled(2) && static_cast<float>(toCall) <= game_->Bank[1] / 3) {
      game_->cmdPlay_Click(2);
    } else if (Enabled(1)) {
      game_->cmdPlay_Click(1);
    } else {
      game_->cmdPlay_Click(4);
    }
  }

  // The bet-amount dialog: a few big blinds, now and then all in; cancelled
  // when not even $100 is left to raise.
  void TypeBetAmount(PublicVariables g) {
    BetAmountDialog dialog(g);
    const int64_t room = g.GetP1Bank() - (g.GetHighBetIndex() != 0 ? g.GetP1AmountToCall() : 0);
    const int64_t hundreds = room / 100;
    if (hundreds <= 0) {
      dialog.cmdCancel_Click();
      return;
    }
    const int64_t blinds = std::max<int64_t>(1, game_->SmallBlind / 50);
    const int64_t pick =
        Chance(0.1) ? hundreds : std::min<int64_t>(hundreds, blinds * (1 + policy_() % 4));
    dialog.txtBetAmount = std::to_string(pick * 100);
    dialog.cmdOK_Click();
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(policy_) < p; }

  void CheckTimers() {
    if (game_->EnabledTimerCount() > 1) Fault("two hand timers run at once");
    if (game_->cmdPlay[1].Visible && game_->EnabledTimerCount() != 0)
      Fault("a hand timer runs while player 1's buttons are up");
  }

  void CheckHandEnd() {
    const Roster& r = game_->roster;
    const RosterTally tally = TallyRoster(*game_);
    for (const std::string& fault : tally.faults) Fault(fault);
    for (int slot = 1; slot <= game_->Players; ++slot) {
      if (r.PlayerBank[slot] <= 0 && r.PlayerFinish[slot] <= 0)
        Fault("slot " + std::to_string(slot) + " is out without a place");
      // Play moves whole hundreds only, and they stay exact in table 1's stacks.
      if (r.PlayerBank[slot] % 100 != 0)
        Fault("slot " + std::to_string(slot) + " holds " + std::to_string(r.PlayerBank[slot]));
    }
    const RosterHeader header{game_->Players, game_->Hand, game_->DealerSeat, game_->SmallBlind};
    if (!GameIsPlayable(header, r, false)) Fault("a save of this game would not open");
    const int64_t chips = tally.chips;
    const std::set<int>& places = tally.places;
    if (chips != chips_)
      Fault("chips changed from " + std::to_string(chips_) + " to " + std::to_string(chips));
    if (!places.empty() &&
        (*places.begin() != game_->PlayersLeft + 1 || *places.rbegin() != game_->Players))
      Fault("the places do not fill from the bottom");
    if (game_->NextFinisher != game_->PlayersLeft) Fault("the next place is not the count left");
    for (const auto& box : host_.msgBoxes) Fault("message box: " + box.text);
    host_.msgBoxes.clear();
    if (!game_->GameIsOver) CheckTables();
  }

  void CheckTables() {
    for (int t = 1; t <= kMaxTables; ++t) {
      int n = 0;
      for (int s = 1; s <= kSeatsPerTable; ++s) n += game_->roster.PlayerBank[SlotOf(t, s)] > 0;
      if (t > game_->NumTables && n > 0) Fault("players with chips beyond the tables in play");
      if (t > 1 && t <= game_->NumTables && n < 2)
        Fault("table " + std::to_string(t) + " in play with fewer than two players");
    }
  }

  void CheckGameEnd() {
    if (outcome_.player1Out) {
      if (game_->P1Finish < 2) Fault("player 1 is out without a place");
    } else if (game_->PlayersLeft != 1) {
      Fault("the game ended with " + std::to_string(game_->PlayersLeft) + " players left");
    }
  }

  void Fault(const std::string& what) {
    if (outcome_.faults.size() < kMaxFaults)
      outcome_.faults.push_back("hand " + std::to_string(outcome_.hands) + ": " + what);
  }
  bool Failed() const { return !outcome_.faults.empty(); }

  FakeHost host_;
  SeededRandom seeded_;
  ClockRandom clock_;
  RandomSource& random_;
  std::mt19937 policy_;
  bool tight_;
  std::unique_ptr<RandomPlayer> random1_;
  int reopenAfterHand_;
  std::filesystem::path savePath_;
  std::unique_ptr<Game> game_ = std::make_unique<Game>(host_, random_);
  int64_t chips_ = 0;
  HeadlessOutcome outcome_;
};

}  // namespace

namespace {

bool ReadTemplate(Game& g, int16_t players) {
  RosterHeader header;
  return ReadRosterFile(TemplatePath(), header, g.roster, players) == RosterReadError::None;
}

// Deals the first hand of the game whose roster has been read.
void DealFirstHand(Game& g, int16_t players) {
  g.Players = players;
  g.PlayersLeft = 0;
  for (int slot = 1; slot <= players; ++slot) g.PlayersLeft += g.roster.PlayerFinish[slot] == 0;
  g.NextFinisher = g.PlayersLeft;
  g.Hand = 0;
  g.DealerSeat = static_cast<int16_t>(RoundEven(g.rnd.Next() * 7.0f) + 1);
  g.SmallBlind = 100;
  g.lblGoodLuck.Caption = "Good Luck!";
  g.BalanceTables();
  g.StartHand();
}

}  // namespace

bool StartNewGame(Game& g, int16_t players, int32_t player1Chips) {
  if (!ReadTemplate(g, players)) return false;
  if (player1Chips > 0) g.roster.PlayerBank[1] = player1Chips;
  DealFirstHand(g, players);
  return true;
}

bool StartNewGame(Game& g, int16_t players, int64_t fieldChips, bool evenField) {
  if (!ReadTemplate(g, players)) return false;
  const int64_t even = fieldChips / players / 100 * 100;
  int64_t others = 0;
  for (int slot = 2; slot <= players; ++slot) {
    if (evenField) g.roster.PlayerBank[slot] = static_cast<int32_t>(even);
    others += g.roster.PlayerBank[slot];
  }
  g.roster.PlayerBank[1] = static_cast<int32_t>(fieldChips - others);
  DealFirstHand(g, players);
  return true;
}

void PlayToHandOver(Game& g) {
  for (int tick = 0; tick < kMaxTicksPerHand; ++tick) {
    if (g.cmdPlay[1].Visible) g.cmdPlay_Click(4);
    const int running = RunningTimer(g);
    if (running < 0 || running == static_cast<int>(TimerId::HandOver)) return;
    g.Tick(static_cast<TimerId>(running));
  }
}

int RunningTimer(const Game& game) {
  for (int i = 0; i < kTimerCount; ++i)
    if (game.Timers[i].Enabled) return i;
  return -1;
}

RosterTally TallyRoster(const Game& game) {
  const Roster& r = game.roster;
  RosterTally tally;
  const auto fault = [&](const char* what, int slot) {
    tally.faults.push_back(what + std::string(" in slot ") + std::to_string(slot));
  };
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    const int32_t bank = r.PlayerBank[slot];
    tally.chips += bank;
    if (bank < 0) fault("a negative stack", slot);
    if (slot > game.Players) {
      if (bank != 0) fault("chips beyond the field", slot);
      continue;
    }
    const int place = r.PlayerFinish[slot];
    if (place == 0) continue;
    if (bank != 0) fault("a placed player holds chips", slot);
    if (!tally.places.insert(place).second) fault("a place given twice", slot);
    if (place <= game.NextFinisher || place > game.Players) fault("a place out of order", slot);
  }
  return tally;
}

HeadlessOutcome PlayHeadlessGame(const HeadlessSetup& setup) {
  return HeadlessGame(setup).Play(setup.maxHands);
}

}  // namespace holdem::testing
