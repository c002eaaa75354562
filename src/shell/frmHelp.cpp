#include "shell/frmHelp.h"

namespace holdem {

namespace {
const PageViewerDesign kHelp = {
    "frmHelp",
    "Help",
    {6285, 7875},
    "picHelp",
    {6015, 7095},
    {"picHelp1", "picHelp2"},
    {art::Page::Help1, art::Page::Help2},
    7440,
    2640,
    3720,
    4800,
};
}  // namespace

frmHelp::frmHelp(QWidget* parent) : frmPageViewer(kHelp, parent) {}

}  // namespace holdem
