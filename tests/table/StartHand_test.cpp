#include <gtest/gtest.h>

#include "TableFixture.h"

namespace holdem::testing {

using StartHandTest = TableFixture;

TEST_F(StartHandTest, PostsBlindsMovesButtonAndDealsFromTheSeatAfterTheDealer) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(2);
  EXPECT_EQ(game.DealerSeat, 3);
  EXPECT_EQ(game.SmallBlindSeat, 4);
  EXPECT_EQ(game.LargeBlindSeat, 5);
  EXPECT_EQ(game.CurrentPlayer, 6);
  EXPECT_EQ(game.PreviousPlayer, 5);
  EXPECT_EQ(game.lblBet[4].Caption, "Small Blind: $100");
  EXPECT_EQ(game.lblBet[5].Caption, "Large Blind: $200");
  EXPECT_EQ(game.lblBank[5].Caption, "4,800");
  EXPECT_EQ(game.Pot, 300);
  EXPECT_EQ(game.lblPot.Caption, "300");
  EXPECT_EQ(game.HighBetIndex, 5);
  EXPECT_EQ(game.HighBetValue, 200);
  EXPECT_EQ(game.Hand, 1);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(game.iButton[s], s == 3);
  // Seat 4 is first after the dealer: Shuffled(0) and Shuffled(8).
  EXPECT_EQ(game.SeatCards[4][1], game.Shuffled[0]);
  EXPECT_EQ(game.SeatCards[4][2], game.Shuffled[8]);
  EXPECT_EQ(game.SeatCards[3][1], game.Shuffled[7]);
  EXPECT_EQ(game.SeatCards[3][2], game.Shuffled[15]);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(game.SeatCards[s][7], game.Shuffled[20]);
  // Nothing shows yet; player 1's faces and the board are loaded, the rest backs.
  for (int k = 1; k <= 21; ++k) EXPECT_FALSE(game.icard[k].Visible) << k;
  EXPECT_EQ(game.icard[1].Picture, game.SeatCards[1][1]);
  EXPECT_EQ(game.icard[9].Picture, game.SeatCards[1][2]);
  EXPECT_EQ(game.icard[2].Picture, kCardBack);
  EXPECT_EQ(game.icard[17].Picture, game.Shuffled[16]);
  EXPECT_FALSE(game.mnuSave.Enabled);
  EXPECT_TRUE(game.lblGoodLuck.Visible);
  EXPECT_TRUE(game.lblBlind.Visible);
  EXPECT_EQ(Running(), TimerId::DealHole);
  EXPECT_EQ(rnd.reseeds, 3);
}

TEST_F(StartHandTest, ShuffleDrawIsRoundedAndUsesEveryCardOnce) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  game.DealerSeat = 8;
  // 0.5 x 51 = 25.5 rounds to 26 (even); 0.5 x 49 = 24.5 rounds to 24.
  rnd.Push({0.5f, 0.0f, 0.5f});
  for (int i = 3; i < 52; ++i) rnd.Push(0.999f);
  game.StartHand();
  EXPECT_EQ(game.Shuffled[0], 27);
  EXPECT_EQ(game.Shuffled[1], 1);
  EXPECT_EQ(game.Shuffled[2], 25);  // 24.5 -> 24: Deck(24) holds card 25
  std::array<bool, 53> seen{};
  for (int16_t c : game.Shuffled) {
    ASSERT_GE(c, 1);
    ASSERT_LE(c, 52);
    EXPECT_FALSE(seen[c]) << c;
    seen[c] = true;
  }
}

// The third draw picks from Deck(0..49), which then holds 51, 2, 3, .., 50.
// The product n x r is rounded to single precision before Round: where the
// double product lies just off a half, the two pick different cards.
TEST_F(StartHandTest, ShuffleRoundsTheSinglePrecisionProduct) {
  struct Case {
    float r;
    int16_t card;  // Shuffled(2)
  };
  const Case cases[] = {
      {0.5f, 25},                  // 24.5 -> 24, half to even
      {0.051020409911870956f, 3},  // 2.5 in single (2.50000009 in double) -> 2
      {0.11224489659070969f, 7},   // 5.5 in single (5.49999993 in double) -> 6
      {0.19387754797935486f, 11},  // 9.5 in single (9.49999985 in double) -> 10
      {0.99f, 50},                 // 48.51 -> 49, not cut down to 48
  };
  for (const Case& c : cases) {
    Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
    game.DealerSeat = 8;
    rnd.Push({0.0f, 0.0f, c.r});
    for (int i = 3; i < 52; ++i) rnd.Push(0.0f);
    game.StopAllHandTimers();
    game.StartHand();
    EXPECT_EQ(game.Shuffled[2], c.card) << "r = " << c.r;
  }
}

// The hand before has ended with arrows, payouts and Save on the table.
TEST_F(StartHandTest, NewHandClearsWhatTheLastHandLeft) {
  rnd.fallback = &seeded;
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(1);
  for (int guard = 0; guard < 500 && (Running() || ButtonsUp()); ++guard) {
    if (ButtonsUp()) {
      Click(game.cmdPlay[1].Enabled ? 1 : 2);
    } else {
      Tick();
    }
  }
  ASSERT_TRUE(game.HandOver);
  ASSERT_TRUE(game.mnuSave.Enabled && game.mnuSaveAs.Enabled);
  int arrows = 0, paid = 0;
  for (int s = 1; s <= 8; ++s) arrows += game.iArrow[s], paid += game.lblPaid[s].Visible;
  ASSERT_GT(arrows, 0);
  ASSERT_GT(paid, 0);

  game.cmdDeal_Click();
  EXPECT_FALSE(game.HandOver);
  EXPECT_FALSE(game.mnuSave.Enabled);
  EXPECT_FALSE(game.mnuSaveAs.Enabled);
  for (int s = 1; s <= 8; ++s) {
    EXPECT_FALSE(game.iArrow[s]) << s;
    EXPECT_FALSE(game.lblPaid[s].Visible) << s;
  }
}

TEST_F(StartHandTest, BlindsExactAndShort) {
  Seat({5000, 100, 150, 5000, 5000, 5000, 5000, 5000});
  StartHand(8);  // dealer 1, small blind 2, large blind 3
  EXPECT_EQ(game.lblBet[2].Caption, "Small Blind: $100");
  EXPECT_EQ(game.Bank[2], 0.0f);
  EXPECT_EQ(game.lblBet[3].Caption, "Large Blind: $150 All In");
  EXPECT_EQ(game.RoundBet[3], 150);
  EXPECT_EQ(game.Bank[3], 0.0f);
  EXPECT_EQ(game.HighBetValue, 200);
  EXPECT_EQ(game.HighBetIndex, 3);
  EXPECT_EQ(game.Pot, 250);
}

TEST_F(StartHandTest, TwoAndThreePlayers) {
  Seat({5000, 0, 0, 5000, 0, 0, 0, 0});
  StartHand(1);  // the button passes the empty seats 2 and 3
  EXPECT_EQ(game.DealerSeat, 4);
  EXPECT_EQ(game.LargeBlindSeat, 4) << "heads up the dealer posts the large blind";
  EXPECT_EQ(game.SmallBlindSeat, 1);
  EXPECT_EQ(game.CurrentPlayer, 1);
  EXPECT_EQ(game.PreviousPlayer, 4);
  EXPECT_EQ(game.PlayersInHand, 2);
  EXPECT_FALSE(game.lblName[2].Visible);
  EXPECT_EQ(game.lblName[2].Caption, "Player 2") << "captions are set for empty seats too";

  Seat({5000, 0, 5000, 0, 0, 5000, 0, 0});
  StartHand(1);
  EXPECT_EQ(game.DealerSeat, 3);
  EXPECT_EQ(game.SmallBlindSeat, 6);
  EXPECT_EQ(game.LargeBlindSeat, 1);
  EXPECT_EQ(game.CurrentPlayer, 3) << "three-handed the dealer acts first";
}

TEST_F(StartHandTest, OneSeatWithChipsPostsBothBlindsAndKeepsThemAll) {
  Seat({80000, 0, 0, 0, 0, 0, 0, 0}, 600);
  StartHand(3);
  EXPECT_EQ(game.SmallBlindSeat, 1);
  EXPECT_EQ(game.LargeBlindSeat, 1);
  EXPECT_EQ(game.Pot, 1800);
  EXPECT_EQ(game.RoundBet[1], 1800);
  EXPECT_FLOAT_EQ(game.Bank[1] + static_cast<float>(game.RoundBet[1]), 80000);
}

TEST_F(StartHandTest, EmptySeatsKeepTheirPlaceInTheDealOrder) {
  Seat({5000, 0, 5000, 5000, 0, 5000, 5000, 5000});
  StartHand(2);  // dealer 3
  EXPECT_EQ(game.SeatCards[5][1], game.Shuffled[1]) << "empty seat 5 still takes position 1";
  EXPECT_EQ(game.SeatCards[6][1], game.Shuffled[2]);
}

TEST_F(StartHandTest, HoleCardsOneTickPerCardPassingEmptySeats) {
  Seat({5000, 0, 0, 5000, 0, 0, 0, 0});
  StartHand(1);  // dealer 4, seat 1 small blind
  host.sounds.clear();
  Tick();
  EXPECT_TRUE(game.icard[1].Visible);
  Tick();
  EXPECT_TRUE(game.icard[4].Visible) << "the dealer's first card comes second";
  EXPECT_FALSE(game.icard[2].Visible);
  Tick();
  EXPECT_TRUE(game.icard[9].Visible);
  EXPECT_EQ(Running(), TimerId::DealHole);
  Tick();
  EXPECT_TRUE(game.icard[12].Visible);
  EXPECT_EQ(game.D, 16);
  EXPECT_EQ(game.CardsKnown, 2);
  EXPECT_FALSE(game.lblGoodLuck.Visible);
  EXPECT_FALSE(game.lblBlind.Visible);
  EXPECT_TRUE(game.iArrow[1]);
  EXPECT_EQ(Running(), TimerId::BetHole);
  EXPECT_EQ(host.CountSound("DEAL"), 4);
}

// A full table: eight ticks give every first card, from the seat after the
// dealer round to the dealer; the ninth gives that first seat its second.
TEST_F(StartHandTest, FirstCardsGoRoundBeforeTheSecond) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  StartHand(8);  // dealer 1
  auto shown = [&](int from, int to) {
    std::string s;
    for (int k = from; k <= to; ++k) s += game.icard[k].Visible ? "x" : ".";
    return s;
  };
  for (int t = 0; t < 7; ++t) Tick();
  EXPECT_EQ(shown(1, 16), ".xxxxxxx........");
  Tick();
  EXPECT_EQ(shown(1, 16), "xxxxxxxx........");
  Tick();
  EXPECT_EQ(shown(1, 16), "xxxxxxxx.x......");
}

TEST_F(StartHandTest, NoDealSoundWhenSoundIsUnchecked) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  game.mnuSound.Checked = false;
  StartHand(1);
  TickWhile(TimerId::DealHole);
  EXPECT_EQ(host.CountSound("DEAL"), 0);
}

TEST_F(StartHandTest, DamagedDealerSeatAndHandCountStayInRange) {
  Seat({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000});
  game.Hand = INT16_MAX;
  StartHand(-7);
  EXPECT_EQ(game.DealerSeat, 1);
  EXPECT_EQ(game.Hand, INT16_MAX);
}

}  // namespace holdem::testing
