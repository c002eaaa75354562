#include "tournament/frmPlayerName.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmPlayerName::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
