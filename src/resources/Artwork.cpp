// The small pictures: arrows, the dealer button, the maker's logo and the
// window icon. Cards live in CardArt.cpp, the table in TableArt.cpp.
#include "resources/Artwork.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <map>
#include <utility>

#include "resources/ArtPaint.h"

namespace holdem::art {

namespace {

// A gold arrow pointing right; the left one is its mirror image.
QPixmap PaintArrow(qreal ratio) {
  return Drawn(34, 16, ratio, [](QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(1.5, 5);
    arrow.lineTo(19, 5);
    arrow.lineTo(19, 1);
    arrow.lineTo(32.5, 8);
    arrow.lineTo(19, 15);
    arrow.lineTo(19, 11);
    arrow.lineTo(1.5, 11);
    arrow.closeSubpath();
    QLinearGradient gold(0, 1, 0, 15);
    gold.setColorAt(0.0, QColor(255, 244, 150));
    gold.setColorAt(0.5, QColor(250, 204, 40));
    gold.setColorAt(1.0, QColor(200, 130, 10));
    p.setPen(QPen(QColor(70, 40, 0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(gold);
    p.drawPath(arrow);
  });
}

QPixmap PaintButton(qreal ratio) {
  return Drawn(34, 34, ratio, [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QPointF(17.8, 18.6), 15.2, 15.2);
    QRadialGradient face(QPointF(13, 12), 22);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(214, 214, 208));
    p.setPen(QPen(QColor(110, 110, 110), 1.0));
    p.setBrush(face);
    p.drawEllipse(QPointF(16.5, 16.5), 15.5, 15.5);
    p.setPen(QPen(QColor(170, 170, 165), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16.5, 16.5), 12.5, 12.5);
    p.setFont(PixelFont("Arial", 19, true));
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(1, 1.5, 33, 31), Qt::AlignCenter, "D");
  });
}

// A small card for the icon: a white card with one large suit.
void PaintIconCard(QPainter& p, QPointF centre, double angle, int suit) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF card(-12, -17, 24, 34);
  p.setPen(QPen(QColor(60, 60, 60), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 3, 3);
  p.fillPath(SuitPath(suit, QRectF(-7.5, -7, 15, 16)), SuitColor(suit));
  p.setFont(PixelFont("Arial", 9, true));
  p.setPen(SuitColor(suit));
  p.drawText(QRectF(-11.5, -16.5, 8, 10), Qt::AlignCenter, "A");
  p.restore();
}

}  // namespace

const QPixmap& ArrowLeft(qreal ratio) {
  static std::map<qreal, QPixmap> drawn;
  return AtRatio(drawn, ratio, [](qreal r) {
    QImage mirrored = ArrowRight(r).toImage().mirrored(true, false);
    mirrored.setDevicePixelRatio(r);
    return QPixmap::fromImage(mirrored);
  });
}

const QPixmap& ArrowRight(qreal ratio) { return DrawnOnce<PaintArrow>(ratio); }

const QPixmap& DealerButton(qreal ratio) { return DrawnOnce<PaintButton>(ratio); }

const QPixmap& Logo(int width, int height, qreal ratio) {
  static std::map<std::pair<int, int>, std::map<qreal, QPixmap>> logos;
  const std::pair<int, int> size(std::clamp(width, 1, 2048), std::clamp(height, 1, 2048));
  return AtRatio(logos[size], ratio, [&size](qreal r) {
    return Drawn(size.first, size.second, r,
                 [&size](QPainter& p) { PaintEmblem(p, QRectF(0, 0, size.first, size.second)); });
  });
}

QIcon AppIcon() {
  static const QIcon icon = [] {
    QIcon drawn;
    for (qreal ratio : {1.0, 2.0}) {
      drawn.addPixmap(Drawn(48, 48, ratio, [](QPainter& p) {
        PaintIconCard(p, QPointF(15, 25), -15, 1);
        PaintIconCard(p, QPointF(33, 23), 12, 0);
      }));
    }
    return drawn;
  }();
  return icon;
}

}  // namespace holdem::art
