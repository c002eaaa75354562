#include "table/frmBetAmount.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmBetAmount::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
