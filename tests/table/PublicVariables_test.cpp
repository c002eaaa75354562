#include "table/PublicVariables.h"

#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "table/Game.h"

namespace holdem {
namespace {

class PublicVariablesTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::ScriptedRandom rnd;
  Game game{host, rnd};
  PublicVariables face{game};
};

// A set accessor writes the game's own variable and the get accessor reads
// it, also when the game changes it itself. The field belongs to the group
// of state (Owner) that the game inherits.
template <class Field, class Owner, class Setter, class Getter>
void ExpectPair(Game& game, PublicVariables face, Setter set, Getter get, Field Owner::*field,
                const Field& value, const Field& other) {
  (face.*set)(value);
  EXPECT_EQ(game.*field, value);
  EXPECT_EQ((face.*get)(), value);
  game.*field = other;
  EXPECT_EQ((face.*get)(), other);
}

TEST_F(PublicVariablesTest, EachVariableHasAGetAndASetAccessor) {
  using P = PublicVariables;
  using S = std::string;
  ExpectPair(game, face, &P::SetShowTips, &P::GetShowTips, &Game::ShowTips, false, true);
  ExpectPair(game, face, &P::SetsPlayerName, &P::GetsPlayerName, &Game::sPlayerName, S("A"),
             S("B"));
  ExpectPair<int16_t>(game, face, &P::SetHighBetIndex, &P::GetHighBetIndex, &Game::HighBetIndex, 5,
                      6);
  ExpectPair(game, face, &P::SetHighBetValue, &P::GetHighBetValue, &Game::HighBetValue, 600, 700);
  ExpectPair(game, face, &P::SetP1BetAmount, &P::GetP1BetAmount, &Game::P1BetAmount, 700, 800);
  ExpectPair(game, face, &P::SetP1AmountToCall, &P::GetP1AmountToCall, &Game::P1AmountToCall, 8, 9);
  ExpectPair(game, face, &P::SetP1Raise, &P::GetP1Raise, &Game::P1Raise, 900, 1000);
  ExpectPair(game, face, &P::SetP1Bank, &P::GetP1Bank, &Game::P1Bank, 1000, 1100);
  ExpectPair(game, face, &P::SetPot, &P::GetPot, &Game::Pot, 1100, 1200);
  ExpectPair(game, face, &P::SetT1Pot, &P::GetT1Pot, &Game::T1Pot, 1300, 1400);
  ExpectPair<int16_t>(game, face, &P::SetD, &P::GetD, &Game::D, 17, 18);
  ExpectPair<int16_t>(game, face, &P::SetHand, &P::GetHand, &Game::Hand, 12, 13);
  ExpectPair(game, face, &P::SetSavedGamePath, &P::GetSavedGamePath, &Game::SavedGamePath,
             S("a.sgf"), S("b.sgf"));
  ExpectPair(game, face, &P::SetStandingsPath, &P::GetStandingsPath, &Game::StandingsPath,
             S("s.dat"), S("t.dat"));
  ExpectPair<int16_t>(game, face, &P::SetPlayers, &P::GetPlayers, &Game::Players, 200, 80);
  ExpectPair<int16_t>(game, face, &P::SetPlayersLeft, &P::GetPlayersLeft, &Game::PlayersLeft, 15,
                      9);
  ExpectPair<int16_t>(game, face, &P::SetGameSpeed, &P::GetGameSpeed, &Game::GameSpeed, 3, 1);
  ExpectPair(game, face, &P::SetSoundOn, &P::GetSoundOn, &Game::SoundOn, false, true);
  ExpectPair(game, face, &P::SetFileIsDirty, &P::GetFileIsDirty, &Game::FileIsDirty, true, false);
  ExpectPair<int16_t>(game, face, &P::SetP1Finish, &P::GetP1Finish, &Game::P1Finish, 42, 7);
  ExpectPair<int16_t>(game, face, &P::SetNextFinisher, &P::GetNextFinisher, &Game::NextFinisher, 41,
                      6);
  ExpectPair(game, face, &P::SetNewGameCanceled, &P::GetNewGameCanceled, &Game::NewGameCanceled,
             true, false);
  // P1BetTotal .. P8BetTotal and P1Name .. P8Name, by seat.
  for (int k = 1; k <= 8; ++k) {
    face.SetPBetTotal(k, 100 * k);
    face.SetPName(k, "Seat " + std::to_string(k));
    EXPECT_EQ(game.PBetTotal[k], 100 * k);
    EXPECT_EQ(game.PName[k], "Seat " + std::to_string(k));
    EXPECT_EQ(face.GetPBetTotal(k), 100 * k);
    EXPECT_EQ(face.GetPName(k), "Seat " + std::to_string(k));
  }
}

TEST_F(PublicVariablesTest, TheTwoControlsOtherWindowsSetAndTheMessageBox) {
  game.cmdDeal.Visible = true;
  DealButton(game.cmdDeal).Hide();
  EXPECT_FALSE(game.cmdDeal.Visible);
  for (const bool checked : {false, true}) {
    TipsMenuItem(game.mnuTips).SetChecked(checked);
    EXPECT_EQ(game.mnuTips.Checked, checked);
  }
  face.MsgBox("Hello", MsgButtons::OK, MsgIcon::Information, "Title");
  ASSERT_EQ(host.msgBoxes.size(), 1u);
  EXPECT_EQ(host.msgBoxes[0].text, "Hello");
  EXPECT_EQ(host.msgBoxes[0].title, "Title");
}

}  // namespace
}  // namespace holdem
