#include "table/BetAmount.h"

#include <cstdint>

#include "table/Types.h"

namespace holdem {

namespace {
constexpr char kEnter = 13;
constexpr char kBackspace = 8;

// The box's text read as a whole number. Only a paste can bring text that
// is not plain digits, or a number too large for 32 bits.
enum class Reading { NoNumber, TooLarge, Number };
Reading ReadAmount(const std::string& text, int64_t& value) {
  value = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return Reading::NoNumber;
  for (char c : text) {
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) return Reading::TooLarge;
  }
  return Reading::Number;
}
}  // namespace

BetAmountDialog::BetAmountDialog(PublicVariables game)
    : game_(game), raiseMode_(game.GetHighBetValue() != 0) {
  const int32_t bank = game.GetP1Bank();
  const int32_t toCall = game.GetP1AmountToCall();
  if (raiseMode_) {
    Caption = "Enter Raise Amount";
    ToCallVisible = true;
    lblToCallAmount = "$" + FormatMoney(toCall);
    lblMaxRaise = "Max Raise (All In):";
    lblMaxRaiseAmount = "$" + FormatMoney(static_cast<double>(bank) - toCall);
    lblBetAmount = "How much do you want to raise?";
  } else {
    Caption = "Enter Bet Amount";
    lblMaxRaise = "Max Bet (All In):";
    lblMaxRaiseAmount = "$" + FormatMoney(bank);
    lblBetAmount = "How much do you want to bet?";
  }
}

bool BetAmountDialog::txtBetAmount_KeyPress(char key) {
  if (key == kEnter) {
    cmdOK_Click();
    return false;
  }
  return key == kBackspace || (key >= '0' && key <= '9');
}

void BetAmountDialog::cmdBetMax_Click() {
  txtBetAmount =
      std::to_string(static_cast<int64_t>(game_.GetP1Bank()) - game_.GetP1AmountToCall());
}

void BetAmountDialog::cmdOK_Click() {
  int64_t value = 0;
  const Reading reading = ReadAmount(txtBetAmount, value);
  if (reading == Reading::NoNumber || (reading == Reading::Number && value == 0)) {
    game_.MsgBox("No bet entered");
    txtBetAmount.clear();
    return;
  }
  if (reading == Reading::Number && value % 100 != 0) {
    game_.MsgBox("You must bet in multiples of $100.", MsgButtons::OK, MsgIcon::Information);
    return;
  }
  // A number beyond 32 bits always exceeds the chips.
  if (reading == Reading::Number && game_.GetHighBetIndex() != 0)
    value += game_.GetP1AmountToCall();
  if (reading == Reading::TooLarge || value > game_.GetP1Bank()) {
    game_.MsgBox("You've only got $" + FormatMoney(game_.GetP1Bank()) + ".", MsgButtons::OK,
                 MsgIcon::Information, "Bet Exceeds Your Chip Stack");
    game_.SetP1BetAmount(0);
    txtBetAmount.clear();
    return;
  }
  game_.SetP1BetAmount(static_cast<int32_t>(value));
  Unloaded = true;
}

}  // namespace holdem
