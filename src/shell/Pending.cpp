// Procedures whose work has not been written yet. Each is removed from here
// when its real definition lands.
#include "table/Game.h"

namespace holdem {}  // namespace holdem
