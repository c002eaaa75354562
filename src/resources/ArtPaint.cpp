#include "resources/ArtPaint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "resources/Fonts.h"

namespace holdem::art {

QImage Canvas(int width, int height, qreal ratio) {
  QImage image(static_cast<int>(std::ceil(width * ratio)),
               static_cast<int>(std::ceil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
}

QPixmap Drawn(int width, int height, qreal ratio, const std::function<void(QPainter&)>& draw) {
  QImage image = Canvas(width, height, ratio);
  {
    QPainter painter(&image);
    Smooth(painter);
    draw(painter);
  }
  return QPixmap::fromImage(image);
}

QFont PixelFont(const QString& family, double pixels, bool bold, bool italic) {
  QFont font = fonts::Make(family, 12, bold, italic);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

bool IsRedSuit(int suit) { return suit == 0 || suit == 2; }

QColor SuitColor(int suit) { return IsRedSuit(suit) ? QColor(206, 18, 32) : QColor(18, 18, 22); }

namespace {

// Shapes drawn in a unit square, then mapped onto the box.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.36, 0.8, 0.0, 0.6, 0.0, 0.3);
  p.cubicTo(0.0, 0.1, 0.13, 0.0, 0.27, 0.0);
  p.cubicTo(0.4, 0.0, 0.48, 0.08, 0.5, 0.2);
  p.cubicTo(0.52, 0.08, 0.6, 0.0, 0.73, 0.0);
  p.cubicTo(0.87, 0.0, 1.0, 0.1, 1.0, 0.3);
  p.cubicTo(1.0, 0.6, 0.64, 0.8, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

// The flared stem under a spade or a club.
void AddStem(QPainterPath& p) {
  QPainterPath stem;
  stem.moveTo(0.53, 0.62);
  stem.quadTo(0.55, 0.9, 0.72, 1.0);
  stem.lineTo(0.28, 1.0);
  stem.quadTo(0.45, 0.9, 0.47, 0.62);
  stem.closeSubpath();
  p.addPath(stem);
}

QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.64, 0.18, 1.0, 0.36, 1.0, 0.6);
  p.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
  p.cubicTo(0.64, 0.84, 0.55, 0.78, 0.5, 0.7);
  p.cubicTo(0.45, 0.78, 0.36, 0.84, 0.25, 0.84);
  p.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.6);
  p.cubicTo(0.0, 0.36, 0.36, 0.18, 0.5, 0.0);
  p.closeSubpath();
  AddStem(p);
  return p;
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.68, 0.28, 0.92, 0.5);
  p.quadTo(0.68, 0.72, 0.5, 1.0);
  p.quadTo(0.32, 0.72, 0.08, 0.5);
  p.quadTo(0.32, 0.28, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

QPainterPath Club() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  const double r = 0.235;
  p.addEllipse(QPointF(0.5, 0.25), r, r);
  p.addEllipse(QPointF(0.25, 0.58), r, r);
  p.addEllipse(QPointF(0.75, 0.58), r, r);
  p.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
  AddStem(p);
  return p;
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  static const QPainterPath shapes[4] = {Heart(), Spade(), Diamond(), Club()};
  QTransform map;
  map.translate(box.left(), box.top());
  map.scale(box.width(), box.height());
  QPainterPath path = map.map(shapes[suit & 3]);
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath TableOval(const QRectF& box, double exponent) {
  const QPointF c = box.center();
  const double a = box.width() / 2.0, b = box.height() / 2.0;
  QPainterPath path;
  constexpr int kSteps = 720;
  for (int i = 0; i < kSteps; ++i) {
    const double t = 2.0 * M_PI * i / kSteps;
    const double ct = std::cos(t), st = std::sin(t);
    const double x = c.x() + a * std::copysign(std::pow(std::abs(ct), 2.0 / exponent), ct);
    const double y = c.y() + b * std::copysign(std::pow(std::abs(st), 2.0 / exponent), st);
    if (i == 0)
      path.moveTo(x, y);
    else
      path.lineTo(x, y);
  }
  path.closeSubpath();
  return path;
}

void PaintFelt(QImage& image, const QPainterPath& shape, QColor centre, QColor edge) {
  QPainter painter(&image);
  Smooth(painter);
  const QRectF box = shape.boundingRect();
  QRadialGradient light(box.center() - QPointF(0, box.height() * 0.08),
                        std::max(box.width(), box.height()) * 0.6);
  light.setColorAt(0.0, centre);
  light.setColorAt(0.55, centre.darker(112));
  light.setColorAt(1.0, edge);
  painter.fillPath(shape, light);
  painter.setClipPath(shape);
  // Grain of single lighter and darker fibres of the device's pixels, the
  // same on every run. Laid down a band of rows at a time, so that no second
  // picture of the whole size is held; bands meet on whole device rows only
  // at a whole pixel ratio, so at any other there is one band.
  const qreal ratio = image.devicePixelRatio();
  const bool whole = ratio >= 1 && ratio == std::floor(ratio);
  const int bandRows = whole ? 32 * static_cast<int>(ratio) : image.height();
  QImage band(image.width(), bandRows, QImage::Format_ARGB32_Premultiplied);
  band.setDevicePixelRatio(ratio);
  uint32_t seed = 12345;
  for (int top = 0; top < image.height(); top += bandRows) {
    const int rows = std::min(bandRows, image.height() - top);
    for (int y = 0; y < rows; ++y) {
      auto* line = reinterpret_cast<QRgb*>(band.scanLine(y));
      for (int x = 0; x < band.width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int alpha = static_cast<int>(seed >> 28);  // 0..15
        line[x] = (seed >> 20) & 1 ? qPremultiply(qRgba(255, 255, 255, alpha))
                                   : qPremultiply(qRgba(0, 0, 0, alpha));
      }
    }
    painter.drawImage(QRectF(0, top / ratio, band.width() / ratio, rows / ratio), band,
                      QRectF(0, 0, band.width(), rows));
  }
}

void PaintEmblem(QPainter& painter, const QRectF& box) {
  painter.save();
  const double d = std::min(box.width(), box.height());
  const QRectF disc(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
  const QPointF c = disc.center();

  // A gold rim like a casino chip's, with eight inlays round it.
  QLinearGradient gold(disc.topLeft(), disc.bottomRight());
  gold.setColorAt(0.0, QColor(255, 232, 140));
  gold.setColorAt(0.5, QColor(212, 160, 40));
  gold.setColorAt(1.0, QColor(150, 100, 20));
  painter.setPen(QPen(QColor(90, 60, 10), std::max(1.0, d / 60)));
  painter.setBrush(gold);
  painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(128, 18, 30));
  for (int i = 0; i < 8; ++i) {
    painter.save();
    painter.translate(c);
    painter.rotate(i * 45.0 + 22.5);
    painter.drawRoundedRect(QRectF(-d * 0.05, -d * 0.485, d * 0.1, d * 0.1), d * 0.02, d * 0.02);
    painter.restore();
  }

  // The field: deep green with a fine gold ring, four suits and the V.
  const QRectF field = disc.adjusted(d * 0.14, d * 0.14, -d * 0.14, -d * 0.14);
  QRadialGradient felt(field.center() - QPointF(d * 0.08, d * 0.1), field.width() * 0.7);
  felt.setColorAt(0.0, QColor(30, 120, 64));
  felt.setColorAt(1.0, QColor(6, 58, 28));
  painter.setBrush(felt);
  painter.setPen(QPen(QColor(255, 226, 130), std::max(1.0, d / 45)));
  painter.drawEllipse(field);
  const double s = d * 0.1;
  const QPointF spots[4] = {{0, -0.28}, {0.28, 0}, {0, 0.28}, {-0.28, 0}};
  const int suits[4] = {1, 0, 3, 2};
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const QPointF at = c + spots[i] * d;
    const QColor color = IsRedSuit(suits[i]) ? QColor(235, 60, 60) : QColor(245, 245, 240);
    painter.fillPath(SuitPath(suits[i], QRectF(at.x() - s / 2, at.y() - s / 2, s, s)), color);
  }
  QFont font = PixelFont("Bookman Old Style", d * 0.36, true, true);
  painter.setFont(font);
  const QRectF letter = field.translated(-d * 0.01, -d * 0.015);
  painter.setPen(QColor(0, 0, 0, 120));
  painter.drawText(letter.translated(d * 0.012, d * 0.015), Qt::AlignCenter, "V");
  painter.setPen(QColor(255, 214, 90));
  painter.drawText(letter, Qt::AlignCenter, "V");
  painter.restore();
}

}  // namespace holdem::art
