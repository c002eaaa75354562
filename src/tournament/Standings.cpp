#include "tournament/Standings.h"

#include <utility>

#include "table/Types.h"

namespace holdem {

namespace {

// A place in the standings moves the whole record, PlayerSpare too.
void ExchangeRows(Roster& r, int a, int b) {
  MovePlayer(r, a, b);
  std::swap(r.PlayerSpare[a], r.PlayerSpare[b]);
}

}  // namespace

Standings::Standings(PublicVariables game) : game_(game) {
  for (int r = 1; r <= kRowsPerPage; ++r)
    lblRank[r].Visible = lblName[r].Visible = lblBank[r].Visible = true;
  RowColor.fill(kLightGrey);
  RowColor[kPinnedRow] = kYellow;
}

bool Standings::Form_Load() {
  CurPage = 1;
  ShowPageNumber();
  lblPrevious.Enabled = false;
  if (!LoadStandings()) return false;
  ShowStandingsPage();
  return true;
}

bool Standings::LoadStandings() {
  if (!ReadStandingsFile(game_, kStandingsNotShown)) return false;
  if (StandCount <= kRowsPerPage) lblNext.Enabled = false;
  SortByChips();
  SortByPlace();
  P1Row = 0;
  for (int i = 1; i <= StandCount && P1Row == 0; ++i)
    if (rows.PlayerID[i] == 1) P1Row = static_cast<int16_t>(i);
  return true;
}

// Two selection sorts, exactly so: players with equal chips end up in the
// order the exchanges leave them, and the standings must show that order.
void Standings::SortByChips() {
  const int n = StandCount;
  for (int i = 1; i <= n; ++i) {
    int best = i;
    int32_t top = 0;
    for (int j = i; j <= n; ++j) {
      if (rows.PlayerBank[j] > top) {
        best = j;
        top = rows.PlayerBank[j];
      }
    }
    if (best != i) ExchangeRows(rows, i, best);
  }
}

void Standings::SortByPlace() {
  const int n = StandCount;
  for (int i = 1; i <= n; ++i) {
    int best = i;
    int low = n;
    for (int j = i; j <= n; ++j) {
      if (rows.PlayerFinish[j] < low) {
        best = j;
        low = rows.PlayerFinish[j];
      }
    }
    if (best != i) ExchangeRows(rows, i, best);
  }
}

void Standings::ShowStandingsPage() {
  const int first = (CurPage - 1) * kRowsPerPage;
  for (int r = 1; r <= kRowsPerPage; ++r) {
    const int i = first + r;
    const bool shown = i <= StandCount;
    RowColor[r] = shown && rows.PlayerID[i] == 1 ? kYellow : kLightGrey;
    lblRank[r].Caption = shown ? std::to_string(i) : "";
    lblName[r].Caption = shown ? rows.PlayerName[i] : "";
    lblBank[r].Caption = !shown                   ? ""
                         : rows.PlayerBank[i] < 1 ? "--"
                                                  : FormatMoney(rows.PlayerBank[i]);
  }
  ShowPinnedRow();
}

// Player 1 keeps sight of his place from every page; here his chips read
// "0" once he is out, not "--".
void Standings::ShowPinnedRow() {
  const int first = (CurPage - 1) * kRowsPerPage + 1;
  const bool pinned = P1Row != 0 && (P1Row < first || P1Row > CurPage * kRowsPerPage);
  LabelView* row[] = {&lblRank[kPinnedRow], &lblName[kPinnedRow], &lblBank[kPinnedRow]};
  const std::string captions[] = {
      pinned ? std::to_string(P1Row) : "",
      pinned ? rows.PlayerName[P1Row] : "",
      pinned ? FormatMoney(rows.PlayerBank[P1Row]) : "",
  };
  for (int c = 0; c < 3; ++c) *row[c] = LabelView{captions[c], pinned};
}

void Standings::lblNext_Click() {
  if (!lblNext.Enabled) return;
  ++CurPage;
  lblPrevious.Enabled = true;
  if (CurPage * kRowsPerPage >= StandCount) lblNext.Enabled = false;
  ShowStandingsPage();
  ShowPageNumber();
}

void Standings::lblPrevious_Click() {
  if (!lblPrevious.Enabled) return;
  --CurPage;
  lblNext.Enabled = true;
  if (CurPage == 1) lblPrevious.Enabled = false;
  ShowStandingsPage();
  ShowPageNumber();
}

void Standings::ShowPageNumber() { lblPage.Caption = "Page " + std::to_string(CurPage); }

}  // namespace holdem
