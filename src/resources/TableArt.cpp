// The card table behind the window and the picture of a won game.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "resources/ArtPaint.h"
#include "resources/Artwork.h"

namespace holdem::art {

namespace {

// The table picture is two pixels wider and nineteen taller than the client area it fills; the
// winning picture has its own size, and both are multiplied by the device pixel ratio inside
// Canvas.
constexpr int kTableWidth = 757, kTableHeight = 527;
constexpr int kWinWidth = 758, kWinHeight = 517;
// Fills the whole image first, so the corners outside the table's oval and around its shadow show
// the window's green.
const QColor kWindowGreen(0, 64, 0);

// The table fills the window's client area (755 x 508); the picture is a
// little larger and clipped at the window's edges.
const QRectF kRail(3, 3, 749, 502);
// The rail is the band from kRail inward by this many pixels; the wood trim then runs from 24 to
// 30 pixels in, and the felt starts at 29, so the trim covers the felt's edge.
constexpr double kRailWidth = 24;
// Every oval of the table uses this one exponent so that shadow, rail, trim and felt nest inside
// each other; only the betting line uses another.
constexpr double kOvalExponent = 3.6;

// Shrinks a box equally on all four sides; for example kRail inset by 24 becomes (27, 27, 701 x
// 454).
QRectF Inset(const QRectF& box, double by) { return box.adjusted(by, by, -by, -by); }

// The band between two ovals, without the cost of a path subtraction.
QPainterPath Ring(const QPainterPath& outer, const QPainterPath& inner) {
  QPainterPath ring = outer;
  ring.addPath(inner);
  // Under the odd-even rule a point inside both paths is crossed twice and left unfilled, which
  // holds only while inner lies wholly within outer.
  ring.setFillRule(Qt::OddEvenFill);
  return ring;
}

// Six translucent ovals, largest first, each shifted 2 right and 4 down and grown by i on every
// side; where they overlap, the alpha of 18 adds up, so the shadow darkens towards the table and
// fades at its outer fringe.
void PaintShadow(QPainter& p) {
  for (int i = 6; i >= 1; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawPath(TableOval(kRail.adjusted(-i + 2, -i + 4, i + 2, i + 4), kOvalExponent));
  }
}

void PaintRail(QPainter& p) {
  const QPainterPath outer = TableOval(kRail, kOvalExponent);
  const QPainterPath inner = TableOval(Inset(kRail, kRailWidth), kOvalExponent);
  const QPainterPath rail = Ring(outer, inner);
  // Padded black leather: darker at both edges, rounded up in between.
  p.save();
  // The clip keeps the stacked, shrinking ovals below from painting over the trim and felt inside
  // the rail.
  p.setClipPath(rail);
  p.setPen(Qt::NoPen);
  constexpr int kBands = 12;
  // Each smaller oval covers the one before, leaving a band of one shade per step. The shade is
  // sin(pi * min(1, 1.15t))^0.7: 0 at the outer edge (t = 0), about 0.98 at t = 0.5, and 0 again
  // from t = 0.87 on (i = 11 and 12), so both edges are darkest.
  for (int i = 0; i <= kBands; ++i) {
    const double t = static_cast<double>(i) / kBands;
    const double shade = std::pow(std::sin(M_PI * std::min(1.0, t * 1.15)), 0.7);
    p.setBrush(QColor::fromRgbF(0.06 + 0.2 * shade, 0.045 + 0.15 * shade, 0.035 + 0.125 * shade));
    p.drawPath(TableOval(Inset(kRail, kRailWidth * t), kOvalExponent));
  }
  // Restoring drops the clip before the sheen, which fillPath confines to the rail on its own.
  p.restore();
  // Lit from above.
  QLinearGradient sheen(kRail.topLeft(), kRail.bottomLeft());
  // Top to bottom of the rail: a faint white highlight at the top that fades by the middle, and a
  // dark wash at the bottom.
  sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
  sheen.setColorAt(0.5, QColor(255, 255, 255, 6));
  sheen.setColorAt(1.0, QColor(0, 0, 0, 50));
  p.fillPath(rail, sheen);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 170, 130, 70), 0.8, Qt::DashLine));
  // Dashed stitching 4.8 pixels inside the rail's outer edge.
  p.drawPath(TableOval(Inset(kRail, kRailWidth * 0.2), kOvalExponent));
  // The outline goes on last so that it stays sharp above the sheen.
  p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
  p.drawPath(outer);
}

// A strip of polished wood between the rail and the felt.
void PaintTrim(QPainter& p) {
  const QPainterPath outer = TableOval(Inset(kRail, kRailWidth), kOvalExponent);
  const QPainterPath inner = TableOval(Inset(kRail, kRailWidth + 6), kOvalExponent);
  // A diagonal gradient, light at the top left, dark in the middle and medium at the bottom right,
  // across the whole table.
  QLinearGradient wood(kRail.topLeft(), kRail.bottomRight());
  wood.setColorAt(0.0, QColor(176, 112, 56));
  wood.setColorAt(0.5, QColor(120, 64, 26));
  wood.setColorAt(1.0, QColor(150, 88, 40));
  p.fillPath(Ring(outer, inner), wood);
  p.setBrush(Qt::NoBrush);
  // A thin light line just inside the rail's inner edge, and a dark one at the trim's inner edge
  // where it meets the felt.
  p.setPen(QPen(QColor(255, 220, 160, 90), 0.8));
  p.drawPath(TableOval(Inset(kRail, kRailWidth + 1), kOvalExponent));
  p.setPen(QPen(QColor(30, 14, 4, 200), 1.0));
  p.drawPath(inner);
}

void PaintBettingLine(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(236, 214, 140, 46), 1.6));
  // The line's box runs from (153, 131) to (602, 387), so its centre sits 5 pixels below the
  // table's centre.
  p.drawPath(TableOval(kRail.adjusted(150, 128, -150, -118), 2.4));
}

// The maker's name set into the felt, above the board cards and clear of
// the pot, the blinds and the bets.
void PaintMark(QPainter& p) {
  // The band's centre x of 378 is the table's centre, so the centred name lies over the table's
  // middle.
  const QRectF band(250, 172, 256, 34);
  QFont font = PixelFont("Bookman Old Style", 27, true, true);
  font.setLetterSpacing(QFont::PercentageSpacing, 106);
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 60));
  // A dark copy 1.2 pixels lower, under the pale one, makes the letters look pressed into the
  // felt.
  p.drawText(band.translated(0, 1.2), Qt::AlignCenter, "Vellmoor");
  p.setPen(QColor(190, 230, 170, 52));
  p.drawText(band, Qt::AlignCenter, "Vellmoor");
  // A hairline flourish either side.
  const double y = band.center().y() + 2;
  p.setPen(QPen(QColor(190, 230, 170, 40), 1.0));
  p.drawLine(QPointF(band.left() - 18, y), QPointF(band.left() + 40, y));
  p.drawLine(QPointF(band.right() - 40, y), QPointF(band.right() + 18, y));
}

// All of the table but the maker's name: no text, so that it may be drawn
// on any thread and come out the same.
QImage PaintTableImage(qreal ratio) {
  QImage image = Canvas(kTableWidth, kTableHeight, ratio);
  image.fill(kWindowGreen);
  {
    QPainter p(&image);
    Smooth(p);
    PaintShadow(p);
  }
  // Felt goes over the shadow's middle and under the trim and rail, which are painted after it.
  PaintFelt(image, TableOval(Inset(kRail, kRailWidth + 5), kOvalExponent), QColor(28, 128, 62),
            QColor(8, 70, 32));
  {
    QPainter p(&image);
    Smooth(p);
    PaintTrim(p);
    PaintRail(p);
    PaintBettingLine(p);
  }
  return image;
}

// The maker's name on the windows' thread, where all text is drawn.
QPixmap FinishTable(QImage image) {
  {
    QPainter p(&image);
    Smooth(p);
    PaintMark(p);
  }
  // Text is added to the image here, after any thread has finished drawing the rest with
  // PaintTableImage.
  return QPixmap::fromImage(std::move(image));  // no copy of a picture this size
}

// Draws the whole table, name included, on the calling thread.
QPixmap PaintTable(qreal ratio) { return FinishTable(PaintTableImage(ratio)); }

std::map<qreal, QPixmap>& TablePictures() {
  // Finished tables, keyed by device pixel ratio; TablePicture, HasTablePicture and
  // AdoptTablePicture all share this one map.
  static std::map<qreal, QPixmap> drawn;
  return drawn;
}

// --- The winning picture ---------------------------------------------------

struct ChipColor {
  QColor body, spot;
};

// The chip face is an ellipse 42 by 17 pixels; its thickness is also the step between chips in a
// stack.
constexpr double kChipRx = 21, kChipRy = 8.5, kChipThick = 4.2;

void PaintChip(QPainter& p, QPointF top, const ChipColor& c, bool isTop) {
  const QColor side = c.body.darker(125);
  const QPointF bottom = top + QPointF(0, kChipThick);
  // The side band: down the left edge, along the lower half of the bottom ellipse, up the right
  // edge, and back along the lower half of the top ellipse.
  QPainterPath edge;
  edge.moveTo(top.x() - kChipRx, top.y());
  edge.lineTo(bottom.x() - kChipRx, bottom.y());
  edge.arcTo(QRectF(bottom.x() - kChipRx, bottom.y() - kChipRy, 2 * kChipRx, 2 * kChipRy), 180,
             180);
  edge.lineTo(top.x() + kChipRx, top.y());
  edge.arcTo(QRectF(top.x() - kChipRx, top.y() - kChipRy, 2 * kChipRx, 2 * kChipRy), 0, -180);
  p.setPen(QPen(c.body.darker(200), 0.6));
  p.setBrush(side);
  p.drawPath(edge);
  // The white inlays round the edge, seen where the edge faces us.
  p.setPen(Qt::NoPen);
  p.setBrush(c.spot);
  // The inlays sit between 0 and 180 degrees, where sin is positive and the point lies below the
  // centre, so all four are on the facing half; each spans 14 degrees and joins the same angles on
  // the top and bottom ellipses.
  for (double deg : {18.0, 62.0, 106.0, 150.0}) {
    const double a0 = (deg - 7) * M_PI / 180, a1 = (deg + 7) * M_PI / 180;
    const auto at = [&](QPointF centre, double a) {
      return QPointF(centre.x() + kChipRx * std::cos(a), centre.y() + kChipRy * std::sin(a));
    };
    p.drawPolygon(QPolygonF({at(top, a0), at(top, a1), at(bottom, a1), at(bottom, a0)}));
  }
  // Only the chip marked as the top of its stack gets a face: a body ellipse, a dashed ring at 80%
  // and a lighter disc at 52%.
  if (!isTop) return;
  p.setPen(QPen(c.body.darker(200), 0.6));
  p.setBrush(c.body);
  p.drawEllipse(top, kChipRx, kChipRy);
  p.setPen(QPen(c.spot, 2.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(top, kChipRx * 0.8, kChipRy * 0.8);
  p.setPen(QPen(c.body.darker(140), 0.6));
  p.setBrush(c.body.lighter(112));
  p.drawEllipse(top, kChipRx * 0.52, kChipRy * 0.52);
}

void PaintStack(QPainter& p, QPointF base, int count, const ChipColor& c) {
  // A soft shadow, then the chips from the bottom up, each a little askew.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(base + QPointF(5, kChipThick + 3), kChipRx + 3, kChipRy + 2);
  for (int i = 0; i < count; ++i) {
    // The jitter is at most 1.3 pixels sideways and depends only on i and base.x, so a stack leans
    // the same way on every draw.
    const double jitter = std::sin(i * 2.3 + base.x()) * 1.3;
    // Chip i is drawn i * 4.2 pixels above base; with count 3 the chips sit at 0, -4.2 and -8.4,
    // and the last one is the top.
    PaintChip(p, base - QPointF(-jitter, i * kChipThick), c, i == count - 1);
  }
}

void PaintBill(QPainter& p, QPointF centre, double angle) {
  // Save and restore undo the translate and rotate, and the pen, brush and font, so each bill is
  // drawn in its own frame.
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF bill(-62, -27, 124, 54);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRect(bill.translated(3, 4));
  QLinearGradient paper(bill.topLeft(), bill.bottomRight());
  paper.setColorAt(0, QColor(214, 226, 198));
  paper.setColorAt(1, QColor(170, 196, 160));
  p.setPen(QPen(QColor(70, 100, 70), 0.8));
  p.setBrush(paper);
  p.drawRect(bill);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 110, 70), 1.4));
  p.drawRect(bill.adjusted(4, 4, -4, -4));
  p.setBrush(QColor(150, 180, 140));
  p.setPen(QPen(QColor(60, 110, 70), 1.0));
  p.drawEllipse(QPointF(0, 0), 15, 18);
  p.setFont(PixelFont("Times New Roman", 14, true));
  p.setPen(QColor(40, 84, 52));
  p.drawText(bill.adjusted(7, 5, -7, -5), Qt::AlignLeft | Qt::AlignTop, "100");
  p.drawText(bill.adjusted(7, 5, -7, -5), Qt::AlignRight | Qt::AlignBottom, "100");
  p.setFont(PixelFont("Times New Roman", 24, true));
  p.drawText(QRectF(-15, -18, 30, 36), Qt::AlignCenter, "$");
  p.restore();
}

void PaintConfetti(QPainter& p) {
  const QColor colors[] = {
      {250, 210, 60}, {240, 70, 70}, {80, 170, 250}, {250, 250, 250}, {170, 110, 240}};
  // Confetti that falls inside this rectangle is skipped, so it never lies on the ribbon or the
  // title.
  const QRectF label(190, 36, 380, 90);  // the ribbon behind "YOU WON!"
  // A fixed seed for this linear congruential generator gives the same scatter on every draw;
  // next() returns the top 24 bits as a value in [0, 1).
  uint32_t seed = 2024;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / static_cast<double>(1u << 24);
  };
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 170; ++i) {
    // Raising to the power 1.6 pulls pieces towards the top; a draw of 0.5 lands at about y = 99.
    const QPointF at(next() * kWinWidth, std::pow(next(), 1.6) * 300);
    const double angle = next() * 180, size = 3 + next() * 4;
    const QColor color = colors[static_cast<int>(next() * 5) % 5];
    // The test comes after all five draws, so a skipped piece uses up the same numbers and later
    // pieces do not move.
    if (label.contains(at)) continue;
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setBrush(color);
    p.drawRect(QRectF(-size / 2, -size / 4, size, size / 2));
    p.restore();
  }
}

void PaintSparkle(QPainter& p, QPointF c, double r) {
  QPainterPath star;
  star.moveTo(c.x(), c.y() - r);
  // Each quadratic curve has the centre as its control point, which bends the sides inward into a
  // four-pointed star.
  star.quadTo(c, QPointF(c.x() + r, c.y()));
  star.quadTo(c, QPointF(c.x(), c.y() + r));
  star.quadTo(c, QPointF(c.x() - r, c.y()));
  star.quadTo(c, QPointF(c.x(), c.y() - r));
  p.fillPath(star, QColor(255, 250, 220, 220));
}

// A red ribbon behind the window's "YOU WON!" (at 299, 56, about 165 x 37).
void PaintRibbon(QPainter& p) {
  const QRectF band(244, 46, 274, 56);
  p.setPen(QPen(QColor(60, 0, 6), 1.0));
  // The tails are drawn before the band, so the band covers where they join; for the left side x
  // is 258, the tip is at 212 and the notch at 224.
  for (int side : {-1, 1}) {
    const double x = side < 0 ? band.left() + 14 : band.right() - 14;
    const double tip = x + side * 46;
    QPolygonF tail({{x, band.top() + 14},
                    {tip, band.top() + 14},
                    {tip - side * 12, band.top() + 40},
                    {tip, band.bottom() + 12},
                    {x, band.bottom() + 12}});
    p.setBrush(QColor(120, 10, 22));
    p.drawPolygon(tail);
    p.setBrush(QColor(70, 0, 10));
    // A dark triangle just below the band at each inner end looks like the fold where the ribbon
    // turns back.
    p.drawPolygon(
        QPolygonF({{x, band.bottom()}, {x - side * 14, band.bottom()}, {x, band.bottom() + 12}}));
  }
  QLinearGradient red(band.topLeft(), band.bottomLeft());
  red.setColorAt(0.0, QColor(214, 40, 50));
  red.setColorAt(1.0, QColor(140, 12, 26));
  p.setBrush(red);
  // The band extends 14 pixels past each end, over the start of both tails; the gold lines reach
  // 12 pixels past each end.
  p.drawRect(band.adjusted(-14, 0, 14, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(250, 210, 90), 1.6));
  p.drawLine(QPointF(band.left() - 12, band.top() + 4), QPointF(band.right() + 12, band.top() + 4));
  p.drawLine(QPointF(band.left() - 12, band.bottom() - 4),
             QPointF(band.right() + 12, band.bottom() - 4));
}

QPixmap PaintWinning(qreal ratio) {
  QImage image = Canvas(kWinWidth, kWinHeight, ratio);
  image.fill(kWindowGreen);
  QPainterPath all;
  all.addRect(QRectF(0, 0, kWinWidth, kWinHeight));
  // The felt covers the whole picture, not an oval.
  PaintFelt(image, all, QColor(34, 140, 70), QColor(4, 52, 22));
  QPainter p(&image);
  Smooth(p);
  // A spotlight on the winnings.
  QRadialGradient glow(QPointF(379, 300), 300);
  glow.setColorAt(0, QColor(255, 240, 170, 70));
  glow.setColorAt(1, QColor(255, 240, 170, 0));
  p.fillRect(QRect(0, 0, kWinWidth, kWinHeight), glow);

  const struct {
    double x, y, angle;
  } bills[] = {{150, 380, -18}, {190, 410, 8},   {120, 430, 22}, {610, 380, 16},
               {575, 420, -10}, {640, 440, -28}, {250, 460, -4}, {520, 465, 6}};
  // The winnings, drawn a size larger round their middle.
  p.save();
  // Scales by 1.15 about (379, 330): the bill at (150, 380) lands near (115.7, 387.5).
  p.translate(379, 330);
  p.scale(1.15, 1.15);
  p.translate(-379, -330);
  for (const auto& b : bills) PaintBill(p, QPointF(b.x, b.y), b.angle);

  const ChipColor red{{196, 30, 36}, {250, 250, 245}}, blue{{32, 70, 170}, {250, 250, 245}},
      black{{34, 34, 38}, {236, 200, 80}}, green{{24, 128, 64}, {250, 250, 245}},
      white{{236, 234, 226}, {200, 40, 40}}, purple{{112, 44, 150}, {250, 230, 120}};
  const struct {
    double x, y;
    int count;
    const ChipColor* color;
  } stacks[] = {{300, 300, 10, &blue},  {350, 292, 14, &black},  {400, 290, 12, &purple},
                {452, 298, 9, &green},  {255, 335, 8, &white},   {322, 340, 15, &red},
                {377, 336, 18, &black}, {432, 338, 13, &blue},   {495, 336, 7, &red},
                {218, 380, 5, &green},  {285, 384, 11, &purple}, {345, 390, 9, &white},
                {408, 388, 12, &green}, {468, 384, 10, &red},    {530, 378, 6, &white},
                {318, 436, 4, &blue},   {440, 438, 5, &black}};
  // Stacks are listed row by row with growing y, so nearer rows are drawn over the ones behind
  // them.
  for (const auto& s : stacks) PaintStack(p, QPointF(s.x, s.y), s.count, *s.color);
  // Loose chips spilling on to the felt.
  const struct {
    double x, y;
    const ChipColor* color;
  } loose[] = {{200, 452, &red},
               {565, 452, &blue},
               {380, 470, &purple},
               {608, 330, &black},
               {150, 322, &blue}};
  // A stack of one chip gets a face, because that chip counts as the top.
  for (const auto& c : loose) PaintStack(p, QPointF(c.x, c.y), 1, *c.color);
  p.restore();

  // Confetti, sparkles and ribbon are drawn after the restore, unscaled and over the winnings; the
  // ribbon comes last and covers any sparkle beneath it.
  PaintConfetti(p);
  for (const QPointF& at : {QPointF(250, 70), QPointF(520, 96), QPointF(610, 60), QPointF(140, 120),
                            QPointF(380, 210), QPointF(660, 180), QPointF(90, 220)})
    PaintSparkle(p, at, 9);
  PaintRibbon(p);
  return QPixmap::fromImage(std::move(image));  // no copy of a picture this size
}

}  // namespace

// The cache is shared with AdoptTablePicture; PaintTable draws the table on this thread when
// needed.
const QPixmap& TablePicture(qreal ratio) { return AtRatio(TablePictures(), ratio, PaintTable); }

// Looks up the same UsableRatio key that AdoptTablePicture stores under.
bool HasTablePicture(qreal ratio) { return TablePictures().count(UsableRatio(ratio)) != 0; }

// The table without its name, which can be drawn on another thread and handed to
// AdoptTablePicture.
QImage TableImage(qreal ratio) { return PaintTableImage(UsableRatio(ratio)); }

void AdoptTablePicture(qreal ratio, QImage image) {
  // If a picture is already stored for this ratio, the image is dropped and the first one stays;
  // otherwise FinishTable adds the name, so this must run on the thread where text is drawn.
  if (!HasTablePicture(ratio))
    TablePictures().emplace(UsableRatio(ratio), FinishTable(std::move(image)));
}

const QPixmap& WinningPicture(qreal ratio) { return DrawnOnce<PaintWinning>(ratio); }

}  // namespace holdem::art
