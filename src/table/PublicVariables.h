#pragma once
// The main window's public variables as the other windows see them: a get
// and a set accessor for each, and nothing else of the game's state. The
// other windows' models take this face of the game, never the game itself,
// so the rest of its state is out of their reach. Besides the accessors it
// carries the message box, a service of the platform that every window may
// show. The two controls of the main window that other windows set have
// handles of their own below, each given only to the window that sets it.

#include <cstdint>
#include <string>

#include "table/Host.h"
#include "table/View.h"

namespace holdem {

class Game;

class PublicVariables {
 public:
  // A face of game; it refers to game, which must outlive it.
  explicit PublicVariables(Game& game) : game_(&game) {}

  bool GetShowTips() const;
  void SetShowTips(bool v);
  const std::string& GetsPlayerName() const;
  void SetsPlayerName(const std::string& v);
  int16_t GetHighBetIndex() const;
  void SetHighBetIndex(int16_t v);
  int32_t GetHighBetValue() const;
  void SetHighBetValue(int32_t v);
  int32_t GetP1BetAmount() const;
  void SetP1BetAmount(int32_t v);
  int32_t GetP1AmountToCall() const;
  void SetP1AmountToCall(int32_t v);
  int32_t GetP1Raise() const;
  void SetP1Raise(int32_t v);
  int32_t GetP1Bank() const;
  void SetP1Bank(int32_t v);
  int32_t GetPot() const;
  void SetPot(int32_t v);
  // P1BetTotal .. P8BetTotal and P1Name .. P8Name, by seat k = 1..8.
  int32_t GetPBetTotal(int k) const;
  void SetPBetTotal(int k, int32_t v);
  const std::string& GetPName(int k) const;
  void SetPName(int k, const std::string& v);
  int32_t GetT1Pot() const;
  void SetT1Pot(int32_t v);
  int16_t GetD() const;
  void SetD(int16_t v);
  int16_t GetHand() const;
  void SetHand(int16_t v);
  const std::string& GetSavedGamePath() const;
  void SetSavedGamePath(const std::string& v);
  const std::string& GetStandingsPath() const;
  void SetStandingsPath(const std::string& v);
  int16_t GetPlayers() const;
  void SetPlayers(int16_t v);
  int16_t GetPlayersLeft() const;
  void SetPlayersLeft(int16_t v);
  int16_t GetGameSpeed() const;
  void SetGameSpeed(int16_t v);
  bool GetSoundOn() const;
  void SetSoundOn(bool v);
  bool GetFileIsDirty() const;
  void SetFileIsDirty(bool v);
  int16_t GetP1Finish() const;
  void SetP1Finish(int16_t v);
  int16_t GetNextFinisher() const;
  void SetNextFinisher(int16_t v);
  bool GetNewGameCanceled() const;
  void SetNewGameCanceled(bool v);

  MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                   MsgIcon icon = MsgIcon::None, const std::string& title = kAppTitle) const;

 private:
  Game* game_;
};

// The table's Deal button as the game-over window reaches it: it can hide it
// and do nothing else.
class DealButton {
 public:
  explicit DealButton(ButtonView& cmdDeal) : cmdDeal_(&cmdDeal) {}
  void Hide() const { cmdDeal_->Visible = false; }

 private:
  ButtonView* cmdDeal_;
};

// The Tip of the Day menu item as the tip window reaches it: only its check
// mark.
class TipsMenuItem {
 public:
  explicit TipsMenuItem(MenuItemView& mnuTips) : mnuTips_(&mnuTips) {}
  void SetChecked(bool checked) const { mnuTips_->Checked = checked; }

 private:
  MenuItemView* mnuTips_;
};

}  // namespace holdem
