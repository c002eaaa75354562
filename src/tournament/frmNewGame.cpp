#include "tournament/frmNewGame.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmNewGame::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
