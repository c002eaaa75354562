#include "shell/HelpWindows.h"

namespace holdem {

void PageViewer::cmdNext_Click() {
  cmdPrevious.Enabled = true;
  cmdNext.Enabled = false;
  Page = 2;
}

void PageViewer::cmdPrevious_Click() {
  cmdPrevious.Enabled = false;
  cmdNext.Enabled = true;
  Page = 1;
}

}  // namespace holdem
