#pragma once
// The view model of the table window: every control whose caption,
// visibility, picture, check mark or enabled state the game changes. The
// engine writes it; the window mirrors it after every engine call.

#include <array>
#include <cstdint>
#include <string>

namespace holdem {

struct LabelView {
  std::string Caption;
  bool Visible = false;

  bool operator==(const LabelView&) const = default;
};

struct ButtonView {
  std::string Caption;
  bool Visible = false;
  bool Enabled = true;

  bool operator==(const ButtonView&) const = default;
};

// A card image: Picture is a card 1..52 for its face, kCardBack for the back.
constexpr int16_t kCardBack = -1;
struct ImageView {
  int16_t Picture = 0;
  bool Visible = false;

  bool operator==(const ImageView&) const = default;
};

struct MenuItemView {
  bool Checked = false;
  bool Enabled = true;

  bool operator==(const MenuItemView&) const = default;
};

struct TableView {
  // Per-seat controls, index = seat 1..8.
  std::array<LabelView, 9> lblName;
  std::array<LabelView, 9> lblBankDollarSign;
  std::array<LabelView, 9> lblBank;
  std::array<LabelView, 9> lblBet;
  std::array<LabelView, 9> lblPaid;
  std::array<bool, 9> iArrow{};   // visible
  std::array<bool, 9> iButton{};  // visible
  // icard(1..16) hole cards (seat s and s + 8), icard(17..21) the board.
  std::array<ImageView, 22> icard;

  LabelView lblPotLabel{"Pot: $", false};
  LabelView lblPot;
  LabelView lblBlind;
  LabelView lblGoodLuck{"GOOD LUCK!", false};

  // cmdPlay(1..4): Check, Call, Bet/Raise, Fold.
  std::array<ButtonView, 5> cmdPlay{ButtonView{}, ButtonView{"C&heck"}, ButtonView{"&Call"},
                                    ButtonView{"&Bet/Raise "}, ButtonView{"&Fold"}};
  ButtonView cmdDeal{"&Deal"};
  ButtonView cmdStandings{"&Standings"};
  ButtonView cmdFloor{"&View Floor"};

  bool picTableMoney = false;  // the winning picture over the table

  // Menu items the game changes.
  MenuItemView mnuSave{false, false};
  MenuItemView mnuSaveAs{false, false};
  MenuItemView mnuSound{true, true};
  MenuItemView mnuTips{true, true};
  MenuItemView mnuFastSpeed{false, true};
  MenuItemView mnuMediumSpeed{true, true};
  MenuItemView mnuSlowSpeed{false, true};

  bool operator==(const TableView&) const = default;
};

}  // namespace holdem
