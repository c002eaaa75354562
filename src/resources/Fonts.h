#pragma once
// Fonts in pixels, so that the layout holds on any screen, with free
// metric-compatible families in place of the named ones.

#include <QFont>
#include <QString>

namespace holdem::fonts {

// family: a family name as the windows name it ("MS Sans Serif", "Arial",
// "Times New Roman", "Bookman Old Style", "NewZurica"); points as given
// (8.25, 9.75, 12, 13.5, 24, ...), converted at 96 dots per inch.
QFont Make(const QString& family, double points, bool bold = false, bool italic = false);

}  // namespace holdem::fonts
