#include "table/frmGameOver.h"

namespace holdem {

// Not built yet: the window closes at once.
void frmGameOver::ShowModal(Game&, QWidget*) {}

}  // namespace holdem
