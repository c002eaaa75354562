// The showdown at table 1: the seats still in the hand are ranked, the chips
// of all eight seats are cut into a main pot and up to four side pots, and
// each pot goes to the best hand open to it, shared by equal hands.
#include <algorithm>
#include <array>
#include <cstdint>

#include "table/Game.h"
#include "table/HandEnd.h"

namespace holdem {

namespace {

constexpr int kLevels = 4;
constexpr int kPots = 5;  // MainPot, SidePot1 .. SidePot4
constexpr int64_t kChip = 100;

bool TiesOnCodeAlone(int code) { return (code >= 1 && code <= 10) || (code >= 38 && code <= 47); }

// Compares seat b's hand with seat a's: above 0 when b is better, 0 when the
// two are equal, below 0 when b is worse.
int CompareHands(const SeatState& g, int a, int b) {
  if (g.HandRank[b] != g.HandRank[a]) return g.HandRank[b] < g.HandRank[a] ? 1 : -1;
  if (TiesOnCodeAlone(g.HandRank[a])) return 0;
  for (int k = 1; k <= 5; ++k) {
    const int diff = g.SeatBestRanks[b][k] - g.SeatBestRanks[a][k];
    if (diff != 0) return diff;
  }
  return 0;
}

class Showdown {
 public:
  explicit Showdown(Game& g) : g_(g), inHand_(std::clamp<int>(g.PlayersInHand, 0, 8)) {}

  void Run() {
    CollectBets();
    RankSeats();
    if (g_.PlayersInHand > 1) ShowHands();
    GatherLevels();
    FillPots();
    for (int group = 1; group <= inHand_; ++group) {
      for (int pot = 0; pot < kPots; ++pot) PayPot(group, pot);
    }
    MarkWinners();
    g_.PlayIfSoundOn(g_.P1WonHand ? "WONHAND" : "LOSTHAND");
    g_.host.Pause(1000);
    CheckPayout();
    ShowPayout();
  }

 private:
  void CollectBets() {
    for (int s = 1; s <= 8; ++s) {
      g_.iArrow[s] = false;
      g_.lblBet[s].Caption.clear();
      g_.BetTotal[s] += g_.RoundBet[s];
      totalPot_ += g_.BetTotal[s];
      if (!g_.InHand[s]) {
        g_.icard[s].Visible = false;
        g_.icard[s + 8].Visible = false;
      }
    }
    g_.HandOver = true;
    g_.PBetTotal = g_.BetTotal;
  }

  // Selection by position: each position takes the best seat from itself on
  // and trades places with it. Equal hands keep the order this trading
  // leaves, which decides who gets an odd chip.
  void RankSeats() {
    for (int p = 1; p <= 8; ++p) ShowdownOrder[p] = static_cast<int16_t>(p);
    for (int i = 1; i <= 8; ++i) {
      int candidate = 0;
      for (int j = i; j <= 8; ++j) {
        if (!g_.InHand[ShowdownOrder[j]]) continue;
        if (candidate == 0) {
          candidate = j;
          continue;
        }
        const int cmp = CompareHands(g_, ShowdownOrder[candidate], ShowdownOrder[j]);
        if (cmp > 0) {
          candidate = j;
          TiesNext[i] = false;
        } else if (cmp == 0) {
          TiesNext[i] = true;
        }
      }
      if (candidate != 0 && candidate != i) std::swap(ShowdownOrder[i], ShowdownOrder[candidate]);
    }
    TieGroup[1] = 1;
    for (int p = 2; p <= 8; ++p) TieGroup[p] = TiesNext[p - 1] ? TieGroup[p - 1] : p;
  }

  void ShowHands() {
    for (int s = 1; s <= 8; ++s) {
      g_.icard[s].Picture = g_.SeatCards[s][1];
      g_.icard[s + 8].Picture = g_.SeatCards[s][2];
    }
    for (int s = 1; s <= 8; ++s) {
      if (g_.InHand[s]) g_.lblBet[s].Caption = g_.HandName[s];
    }
  }

  // The up to four smallest distinct totals of the seats in the hand,
  // ascending; 0 is an empty level.
  void GatherLevels() {
    for (int s = 1; s <= 8; ++s) {
      if (g_.InHand[s] && g_.BetTotal[s] > 0) AddLevel(g_.BetTotal[s]);
    }
    // Chips above the last level that no seat in the hand reached (a folded
    // seat put in more) are open to every seat in the hand, as they are
    // when fewer levels are filled.
    lastPotOpenToAll_ = true;
    for (int s = 1; s <= 8; ++s) {
      if (g_.InHand[s] && g_.BetTotal[s] > PotLevel[kLevels]) lastPotOpenToAll_ = false;
    }
  }

  void AddLevel(int32_t total) {
    for (int k = 1; k <= kLevels; ++k) {
      if (PotLevel[k] == 0) {
        PotLevel[k] = total;
        return;
      }
      if (total == PotLevel[k]) return;
      if (total < PotLevel[k]) {
        for (int m = kLevels; m > k; --m) PotLevel[m] = PotLevel[m - 1];
        PotLevel[k] = total;
        return;
      }
    }
  }

  // Pot 0 is the main pot; side pot k lies between levels k and k + 1.
  int64_t PartOf(int64_t total, int pot) const {
    const int64_t lower = pot == 0 ? 0 : PotLevel[pot];
    if (pot > 0 && lower == 0) return 0;
    const int64_t upper = pot < kLevels ? PotLevel[pot + 1] : 0;
    const int64_t top = upper != 0 ? std::min(total, upper) : total;
    return std::max<int64_t>(0, top - lower);
  }

  void FillPots() {
    for (int s = 1; s <= 8; ++s) {
      for (int pot = 0; pot < kPots; ++pot) Pots[pot] += PartOf(g_.BetTotal[s], pot);
    }
  }

  bool OpenTo(int seat, int pot) const {
    const int32_t total = g_.BetTotal[seat];
    if (pot < kLevels) return total >= PotLevel[pot + 1];
    return total > PotLevel[kLevels] || lastPotOpenToAll_;
  }

  void PayPot(int group, int pot) {
    std::array<int16_t, 8> members{};
    int EligibleCount = 0;
    for (int j = group; j <= inHand_; ++j) {
      if (TieGroup[j] == group && OpenTo(ShowdownOrder[j], pot))
        members[EligibleCount++] = ShowdownOrder[j];
    }
    int64_t& amount = Pots[pot];
    if (EligibleCount == 0 || amount <= 0) return;

    // Odd chips first, $100 to each member in showdown order, until the rest
    // splits into whole $100 shares.
    for (int i = 0; i < EligibleCount; ++i) {
      if (amount % (kChip * EligibleCount) == 0) break;
      Pay(members[i], kChip, kChip);
      amount -= kChip;
    }
    for (int SharesPaid = 0; SharesPaid < EligibleCount; ++SharesPaid) {
      const int seat = members[SharesPaid];
      const int n = EligibleCount - SharesPaid;
      if (n == 1) {  // the last member receives what is left
        Pay(seat, static_cast<double>(amount), amount);
        amount = 0;
        break;
      }
      // The share keeps every fraction until it is added to the stack.
      const double share = static_cast<double>(amount) / n;
      const int64_t paid = static_cast<int64_t>(RoundEven(SeatPaid[seat] + share));
      Pay(seat, share, paid - SeatPaid[seat]);
      amount = static_cast<int64_t>(RoundEven(static_cast<double>(amount) - share));
    }
  }

  void Pay(int seat, double chips, int64_t whole) {
    g_.Bank[seat] = static_cast<float>(g_.Bank[seat] + chips);
    SeatPaid[seat] += whole;
  }

  void MarkWinners() {
    int TopGroupSize = 0;
    for (int p = 1; p <= 8; ++p) TopGroupSize += TieGroup[p] == 1;
    g_.P1WonHand = false;
    for (int k = 1; k <= TopGroupSize; ++k) {
      const int s = ShowdownOrder[k];
      if (!g_.InHand[s]) continue;  // only when nobody is left in the hand
      g_.lblBank[s].Caption = FormatMoney(g_.Bank[s]);
      g_.iArrow[s] = true;
      if (s == 1) g_.P1WonHand = true;
    }
  }

  void CheckPayout() {
    int64_t TotalPaid = 0;
    int64_t TableTotal = 0;
    for (int s = 1; s <= 8; ++s) {
      TotalPaid += SeatPaid[s];
      TableTotal = static_cast<int64_t>(RoundEven(static_cast<double>(TableTotal) + g_.Bank[s]));
    }
    if (totalPot_ == TotalPaid) return;
    g_.MsgBox("Table 1: Total Pot: " + std::to_string(totalPot_) +
              "   Total Paid: " + std::to_string(TotalPaid));
    g_.MsgBox("Table Total: " + std::to_string(TableTotal));
  }

  void ShowPayout() {
    for (int s = 1; s <= 8; ++s) {
      if (SeatPaid[s] > 0) {
        g_.lblPaid[s].Caption = "Paid $" + FormatMoney(static_cast<double>(SeatPaid[s]));
        g_.lblPaid[s].Visible = true;
      }
      g_.lblBank[s].Caption = FormatMoney(g_.Bank[s]);
    }
  }

  Game& g_;
  const int inHand_;
  std::array<int16_t, 9> ShowdownOrder{};
  std::array<bool, 9> TiesNext{};
  std::array<int16_t, 9> TieGroup{};
  std::array<int32_t, kLevels + 1> PotLevel{};  // PotLevel1 .. PotLevel4
  std::array<int64_t, kPots> Pots{};
  std::array<int64_t, 9> SeatPaid{};
  int64_t totalPot_ = 0;
  bool lastPotOpenToAll_ = false;
};

}  // namespace

void Game::TimerHandOver_Timer() {
  Disable(TimerId::HandOver);
  Showdown(*this).Run();
  FinishHand(*this);
}

}  // namespace holdem
