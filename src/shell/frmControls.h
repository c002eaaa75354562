#pragma once
// Small pieces the shell's windows share: twips to pixels, and texts and
// pictures placed at their design positions.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

namespace holdem::ui {

// Positions and sizes given in twips, at 15 twips to a pixel.
constexpr int Px(int twips) { return twips / 15; }
constexpr QPoint Px(int leftTwips, int topTwips) { return {Px(leftTwips), Px(topTwips)}; }
constexpr QRect Px(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  return {Px(leftTwips), Px(topTwips), Px(widthTwips), Px(heightTwips)};
}

// A text on a transparent background that sizes itself to its text.
QLabel* MakeText(QWidget* parent, const char* name, QPoint at, const QString& text,
                 const QFont& font, const QColor& color);
// A text wrapped in a box of its own size.
QLabel* MakeWrapped(QWidget* parent, const char* name, QRect box, const QString& text,
                    const QFont& font, const QColor& color);
// A picture shown at its own size in pixels of the layout (draw it at the
// parent's device pixel ratio to keep it sharp).
QLabel* MakePicture(QWidget* parent, const char* name, QPoint at, const QPixmap& picture);

}  // namespace holdem::ui
