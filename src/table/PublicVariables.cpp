#include "table/PublicVariables.h"

#include "table/Game.h"

namespace holdem {

// Each public variable's pair of accessors.
#define HOLDEM_ACCESSORS(Type, Name)                              \
  Type PublicVariables::Get##Name() const { return game_->Name; } \
  void PublicVariables::Set##Name(Type v) { game_->Name = v; }

HOLDEM_ACCESSORS(bool, ShowTips)
HOLDEM_ACCESSORS(int16_t, HighBetIndex)
HOLDEM_ACCESSORS(int32_t, HighBetValue)
HOLDEM_ACCESSORS(int32_t, P1BetAmount)
HOLDEM_ACCESSORS(int32_t, P1AmountToCall)
HOLDEM_ACCESSORS(int32_t, P1Raise)
HOLDEM_ACCESSORS(int32_t, P1Bank)
HOLDEM_ACCESSORS(int32_t, Pot)
HOLDEM_ACCESSORS(int32_t, T1Pot)
HOLDEM_ACCESSORS(int16_t, D)
HOLDEM_ACCESSORS(int16_t, Hand)
HOLDEM_ACCESSORS(int16_t, Players)
HOLDEM_ACCESSORS(int16_t, PlayersLeft)
HOLDEM_ACCESSORS(int16_t, GameSpeed)
HOLDEM_ACCESSORS(bool, SoundOn)
HOLDEM_ACCESSORS(bool, FileIsDirty)
HOLDEM_ACCESSORS(int16_t, P1Finish)
HOLDEM_ACCESSORS(int16_t, NextFinisher)
HOLDEM_ACCESSORS(bool, NewGameCanceled)
HOLDEM_ACCESSORS(const std::string&, sPlayerName)
HOLDEM_ACCESSORS(const std::string&, SavedGamePath)
HOLDEM_ACCESSORS(const std::string&, StandingsPath)

#undef HOLDEM_ACCESSORS

int32_t PublicVariables::GetPBetTotal(int k) const { return game_->PBetTotal.at(k); }
void PublicVariables::SetPBetTotal(int k, int32_t v) { game_->PBetTotal.at(k) = v; }
const std::string& PublicVariables::GetPName(int k) const { return game_->PName.at(k); }
void PublicVariables::SetPName(int k, const std::string& v) { game_->PName.at(k) = v; }

MsgResult PublicVariables::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                  const std::string& title) const {
  return game_->MsgBox(text, buttons, icon, title);
}

}  // namespace holdem
