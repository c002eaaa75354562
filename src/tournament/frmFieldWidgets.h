#pragma once
// Pieces the windows share: the engine's colours and label views in Qt, and
// the bracketed labels that act as the tournament windows' buttons.

#include <QLabel>
#include <functional>

#include "resources/Widgets.h"
#include "table/View.h"
#include "tournament/Rgb.h"

namespace holdem {

inline QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// A label's caption colour.
void SetTextColour(QLabel* label, const QColor& colour);
// A label as the engine's view of it: caption and visibility.
void ShowLabel(QLabel* label, const LabelView& view);
// The same for a name, which keeps the label's width however long it is: it
// is cut at its end with "…".
void ShowElidedLabel(QLabel* label, const LabelView& view);

// "[NEXT]" and the like at (x, y), sized to its text; while disabled it takes
// no clicks and is drawn dimmed, a third of the way from the background to
// its colour.
ClickLabel* MakeBracketLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                             const QFont& font, const QColor& colour, const QColor& background,
                             std::function<void()> onClick);

}  // namespace holdem
