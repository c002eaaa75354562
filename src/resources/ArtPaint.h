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

namespace holdem::art {

// A transparent canvas and a painter on it with antialiasing switched on.
QImage Canvas(int width, int height);
void Smooth(QPainter& painter);

// A picture drawn once on a canvas of the given size.
QPixmap Drawn(int width, int height, const std::function<void(QPainter&)>& draw);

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
