#pragma once
// Drawing helpers shared by the game's pictures: canvases, fonts in pixels,
// the four suit shapes, felt and the maker's emblem.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>

namespace holdem::art {

// A transparent canvas of width x height pixels of the layout, each of them
// ratio pixels of the device wide and high (2 on a screen scaled to 200 %),
// and a painter on it with antialiasing switched on. A painter on the canvas
// draws in pixels of the layout, so the drawing code is the same at any ratio.
QImage Canvas(int width, int height, qreal ratio = 1);
void Smooth(QPainter& painter);

// A picture drawn once on a canvas of the given size and ratio.
QPixmap Drawn(int width, int height, qreal ratio, const std::function<void(QPainter&)>& draw);
inline QPixmap Drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
  return Drawn(width, height, 1, draw);
}

// The pictures of one kind, one per device pixel ratio: paint(ratio) draws
// the picture the first time its ratio is asked for.
inline qreal UsableRatio(qreal ratio) { return ratio > 0 && ratio <= 8 ? ratio : 1; }

template <class Paint>
const QPixmap& AtRatio(std::map<qreal, QPixmap>& drawn, qreal ratio, const Paint& paint) {
  ratio = UsableRatio(ratio);
  auto it = drawn.find(ratio);
  if (it == drawn.end()) it = drawn.emplace(ratio, paint(ratio)).first;
  return it->second;
}

// A picture that Paint(ratio) draws, kept for each ratio.
template <QPixmap (*Paint)(qreal)>
const QPixmap& DrawnOnce(qreal ratio) {
  static std::map<qreal, QPixmap> drawn;
  return AtRatio(drawn, ratio, Paint);
}

// A font by the family name the windows use, sized in pixels.
QFont PixelFont(const QString& family, double pixels, bool bold = false, bool italic = false);

// Suits as the cards number them: 0 hearts, 1 spades, 2 diamonds, 3 clubs.
bool IsRedSuit(int suit);
QColor SuitColor(int suit);
// The suit's symbol filling `box`.
QPainterPath SuitPath(int suit, const QRectF& box);

// A smooth racetrack-like oval (a superellipse) filling `box`.
QPainterPath TableOval(const QRectF& box, double exponent);

// Felt: a gradient from `centre` to `edge` under a fine deterministic grain,
// filling `shape`.
void PaintFelt(QImage& image, const QPainterPath& shape, QColor centre, QColor edge);

// The maker's emblem, a round medallion filling `box`.
void PaintEmblem(QPainter& painter, const QRectF& box);

}  // namespace holdem::art
