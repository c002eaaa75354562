#include "Table1Hands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

#include "FakeHost.h"
#include "HeadlessGame.h"
#include "RandomPlayer.h"
#include "TableFixture.h"
#include "table/Game.h"
#include "tournament/RosterFile.h"

namespace holdem::testing {

namespace {

// A hand takes a few hundred steps at most; a stalled one runs on for ever.
constexpr int kStepBudget = 5000;

// FNV-1a over whatever is fed to it.
class TraceHash {
 public:
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    Add(&v, sizeof v);
  }
  void Add(const std::string& s) {
    Add(s.data(), s.size());
    Add('\0');
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

// The seeded source, with every draw and re-seed written into the trace.
class TracedRandom : public RandomSource {
 public:
  TracedRandom(uint32_t seed, TraceHash& trace) : seeded_(seed), trace_(trace) {}
  float Next() override {
    const float r = seeded_.Next();
    trace_.Add(r);
    return r;
  }
  void Reseed() override { trace_.Add('R'); }

 private:
  SeededRandom seeded_;
  TraceHash& trace_;
};

int32_t DrawStack(std::mt19937& rng, int32_t smallBlind) {
  const auto upTo = [&](int32_t n) { return static_cast<int32_t>(1 + rng() % n); };
  switch (rng() % 8) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return upTo(smallBlind - 1);  // below the small blind
    case 3:
      return smallBlind - 1 + upTo(smallBlind + 1);  // around the blinds
    case 4:
      return upTo(10 * smallBlind);
    case 5:
      return 100 * upTo(20 * smallBlind / 100);  // whole hundreds
    default:
      return upTo(200 * smallBlind);
  }
}

// Whole hundreds that add up to all the chips a game may hold: seats empty,
// around the blinds or a little deeper, and the rest of the chips shared by
// two or more big stacks, so that all-ins and split pots run at the ceiling.
std::array<int32_t, 8> DrawCeilingStacks(std::mt19937& rng, int32_t smallBlind) {
  const int64_t hundreds = kMaxChipsInPlay / 100;
  const auto upTo = [&](int64_t n) { return static_cast<int64_t>(1 + rng() % n); };
  std::array<int64_t, 8> chips{};
  std::array<bool, 8> big{};
  int bigCount = 0;
  int64_t small = 0;
  for (int i = 0; i < 8; ++i) {
    switch (rng() % 4) {
      case 0:
        break;
      case 1:
        chips[i] = upTo(2 * smallBlind / 100 + 1);  // short of, at or just past the blinds
        break;
      case 2:
        chips[i] = std::min(upTo(200 * smallBlind / 100), hundreds / 16);
        break;
      default:
        big[i] = true;
        ++bigCount;
    }
    small += chips[i];
  }
  for (int i = 0; bigCount < 2; ++i) {
    if (!big[i]) {
      small -= chips[i];
      chips[i] = 0;
      big[i] = true;
      ++bigCount;
    }
  }
  int64_t rest = hundreds - small;
  for (int i = 0; i < 8; ++i) {
    if (!big[i]) continue;
    chips[i] = rest / bigCount + (rest % bigCount != 0 ? 1 : 0);
    rest -= chips[i];
    --bigCount;
  }
  std::array<int32_t, 8> stacks{};
  for (int i = 0; i < 8; ++i) stacks[i] = static_cast<int32_t>(chips[i] * 100);
  return stacks;
}

class HandRun {
 public:
  HandRun(uint32_t seed, bool atCeiling)
      : random_(seed, trace_), player_(seed ^ 0x9e3779b9u), atCeiling_(atCeiling) {
    host_.onBetAmount = [this](PublicVariables g) { player_.TypeBetAmount(g); };
    Seat(seed);
  }

  Table1Hand Play() {
    game_.StartHand();
    for (; hand_.steps < kStepBudget; ++hand_.steps) {
      if (game_.EnabledTimerCount() > 1) Fault("two hand timers run at once");
      if (game_.cmdPlay[1].Visible) {
        if (game_.EnabledTimerCount() != 0) Fault("a hand timer runs while the buttons are up");
        if (!player_.Act(game_)) return Fault("the buttons are up but none is enabled");
        host_.msgBoxes.clear();  // the refusals of a bet
      } else if (const int t = RunningTimer(game_); t >= 0) {
        game_.Tick(static_cast<TimerId>(t));
      } else {
        break;
      }
      Record();
      if (!hand_.faults.empty()) return hand_;
    }
    hand_.ended = game_.HandOver && (game_.cmdDeal.Visible || game_.GameIsOver);
    if (!hand_.ended) Fault(hand_.steps >= kStepBudget ? "the hand stalled" : "the hand stopped");
    CheckChips();
    hand_.trace = trace_.Value();
    return hand_;
  }

 private:
  // Stacks and blinds drawn from the seed; seats without chips have places
  // already, as after earlier hands of the game.
  void Seat(uint32_t seed) {
    std::mt19937 rng(seed);
    std::array<int32_t, 8> chips{};
    int holding = 0;
    if (atCeiling_) {
      // Up to blinds that no schedule reaches but a saved game may hold.
      constexpr std::array<int32_t, 4> kBlinds = {100, 1000, 35000, 1000000};
      game_.SmallBlind = kBlinds[rng() % kBlinds.size()];
      chips = DrawCeilingStacks(rng, game_.SmallBlind);
      holding = static_cast<int>(
          std::count_if(chips.begin(), chips.end(), [](int32_t stack) { return stack > 0; }));
    } else {
      constexpr std::array<int32_t, 4> kBlinds = {100, 200, 400, 1000};
      game_.SmallBlind = kBlinds[rng() % kBlinds.size()];
      for (int32_t& stack : chips) {
        stack = DrawStack(rng, game_.SmallBlind);
        holding += stack > 0;
      }
      for (int i = 0; holding < 2; ++i)
        if (chips[i] == 0) chips[i] = 1 + static_cast<int32_t>(rng() % 5000), ++holding;
    }
    SeatPlayers(game_, chips, game_.SmallBlind);
    Roster& r = game_.roster;
    int16_t place = 8;
    for (int s = 1; s <= 8; ++s) {
      r.PlayerFinish[s] = r.PlayerBank[s] > 0 ? 0 : place--;
      chips_ += r.PlayerBank[s];
    }
    game_.P1Finish = r.PlayerFinish[1];
    game_.PlayersLeft = static_cast<int16_t>(holding);
    game_.NextFinisher = game_.PlayersLeft;
    game_.NumTables = 1;
    game_.DealerSeat = static_cast<int16_t>(1 + rng() % 8);
    game_.mnuSound.Checked = rng() % 2;
  }

  void Record() {
    for (int s = 1; s <= 8; ++s) {
      trace_.Add(game_.lblBet[s].Caption);
      trace_.Add(game_.Bank[s]);
      if (game_.Bank[s] < 0) Fault("seat " + std::to_string(s) + " has a negative stack");
      if (atCeiling_ && std::fmod(game_.Bank[s], 100.0f) != 0)
        Fault("seat " + std::to_string(s) + " holds " + FormatMoney(game_.Bank[s]));
    }
    trace_.Add(game_.HighBetIndex);
    trace_.Add(game_.HighBetValue);
    trace_.Add(game_.CurrentPlayer);
    const int running = RunningTimer(game_);
    trace_.Add(running);
    if (running != static_cast<int>(TimerId::HandOver) && game_.HighBetIndex > 0 &&
        !game_.InHand[game_.HighBetIndex])
      hand_.markOnFoldedSeat = true;
  }

  // A pot shared out in single precision leaves fractions in the stacks and
  // in what is left to share, which the roster rounds away; the showdown's
  // payout check may say so. That moves a chip at most for each seat paid
  // after the first; otherwise every chip is still there. The roster keeps
  // its rules too: stacks, places and the field.
  void CheckChips() {
    const RosterTally tally = TallyRoster(game_);
    for (const std::string& fault : tally.faults) Fault(fault);
    const int64_t chips = tally.chips;
    int fractions = 0;
    for (int s = 1; s <= 8; ++s) fractions += game_.lblPaid[s].Visible;
    fractions = fractions > 1 ? fractions - 1 : 0;
    for (const auto& box : host_.msgBoxes) {
      const bool payoutCheck =
          box.text.starts_with("Table 1: Total Pot: ") || box.text.starts_with("Table Total: ");
      if (payoutCheck && !atCeiling_)
        fractions = 8;
      else
        Fault("message box: " + box.text);
    }
    if (atCeiling_) {
      fractions = 0;
      CheckSaveOpens();
    }
    if (chips < chips_ - fractions || chips > chips_ + fractions)
      Fault("chips changed from " + std::to_string(chips_) + " to " + std::to_string(chips));
  }

  // The roster as a save would write it reads back into a game that opens.
  void CheckSaveOpens() {
    const RosterHeader header{game_.Players, game_.Hand, game_.DealerSeat, game_.SmallBlind};
    RosterHeader read;
    auto roster = std::make_unique<Roster>();
    if (ParseRoster(FormatRoster(header, game_.roster), read, *roster) != RosterReadError::None ||
        !GameIsPlayable(read, *roster, false))
      Fault("a save after the hand would not open");
  }

  Table1Hand Fault(const std::string& what) {
    if (hand_.faults.size() < 5) hand_.faults.push_back(what);
    return hand_;
  }

  TraceHash trace_;
  FakeHost host_;
  TracedRandom random_;
  RandomPlayer player_;
  bool atCeiling_;
  Game game_{host_, random_};
  int64_t chips_ = 0;
  Table1Hand hand_;
};

}  // namespace

Table1Hand PlayTable1Hand(uint32_t seed, bool atCeiling) { return HandRun(seed, atCeiling).Play(); }

}  // namespace holdem::testing
