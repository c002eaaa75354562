#include "tournament/frmRankings.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmRankings::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
