#include "shell/frmRules.h"

namespace holdem {

namespace {
const PageViewerDesign kRules = {
    "frmRules",
    "Rules of the Game - Texas Hold'em",
    {6510, 6975},
    "PicRules",
    {6255, 6255},
    {"picRules1", "picRules2"},
    {art::Page::Rules1, art::Page::Rules2},
    6480,
    2760,
    3840,
    4920,
};
}  // namespace

frmRules::frmRules(QWidget* parent) : frmPageViewer(kRules, parent) {}

}  // namespace holdem
