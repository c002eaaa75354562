#include "tournament/frmCasinoFloor.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmCasinoFloor::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
