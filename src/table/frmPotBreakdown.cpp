#include "table/frmPotBreakdown.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmPotBreakdown::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
