#pragma once
// The standings pages without their window: the field read back from the
// standings file, ordered by chips and then by place, 25 rows to a page,
// with player 1's row pinned below any page that does not hold it.

#include <array>
#include <cstdint>
#include <string>

#include "table/View.h"
#include "tournament/Rgb.h"
#include "tournament/Roster.h"
#include "tournament/StandingsFile.h"

namespace holdem {

constexpr int kRowsPerPage = 25;
constexpr int kPinnedRow = 26;
constexpr Rgb kLightGrey{224, 224, 224};
constexpr Rgb kYellow{255, 255, 0};

// Once loaded, row i of the copy holds place i.
class Standings : public StandingsCopy {
 public:
  explicit Standings(PublicVariables game);

  // Reads the freshly written file and fills page 1. False when the file
  // cannot be read: the player has been told, and no window is to be shown.
  bool Form_Load();
  void lblNext_Click();
  void lblPrevious_Click();
  void lblClose_Click() { Unloaded = true; }

  int16_t CurPage = 1;
  int16_t P1Row = 0;  // player 1's row, 0 = none

  // Rows 1..25 of the page, and row 26, the pinned row of player 1.
  std::array<LabelView, kPinnedRow + 1> lblRank, lblName, lblBank;
  std::array<Rgb, kPinnedRow + 1> RowColor;
  LabelView lblPage{"Page 1", true};
  ButtonView lblPrevious{"[PREVIOUS]", true};
  ButtonView lblNext{"[NEXT]", true};
  ButtonView lblClose{"[CLOSE]", true};
  bool Unloaded = false;  // closed by "[CLOSE]"

 private:
  bool LoadStandings();
  void SortByChips();
  void SortByPlace();
  void ShowStandingsPage();
  void ShowPinnedRow();
  void ShowPageNumber();

  PublicVariables game_;
};

}  // namespace holdem
