// The 52 card faces and the card back.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <array>

#include "resources/ArtPaint.h"
#include "resources/Artwork.h"
#include "table/Types.h"
#include "table/View.h"

namespace holdem::art {

namespace {

// Face and back sizes in logical pixels. Every face coordinate below (pip columns, index box,
// court frame, the turn in BothEnds) is measured against 69 x 94, so changing these means moving
// those numbers too.
constexpr int kFaceWidth = 69, kFaceHeight = 94;
constexpr int kBackWidth = 73, kBackHeight = 97;

// Fills the card white with a grey rim. The half-pixel inset keeps the 1-pixel stroke inside the
// picture. PaintFaceOf and PaintBack both call this first, so everything else lies on top of it.
void PaintBlank(QPainter& p, const QRectF& card) {
  p.setPen(QPen(QColor(120, 120, 126), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

// Draws `paint` once upright and once turned half round, as a card shows
// everything twice so it reads from either end.
template <typename Paint>
void BothEnds(QPainter& p, Paint paint) {
  paint();
  p.save();
  // Moving the origin to the far corner and turning 180 degrees maps each point (x, y) to (69 - x,
  // 94 - y), so the second call lands mirrored in the opposite corner. Save and restore keep the
  // turn from reaching later painting.
  p.translate(kFaceWidth, kFaceHeight);
  p.rotate(180);
  paint();
  p.restore();
}

// Index 0 is blank and 1 to 13 run "2" to "A", so rank must lie in 0..13.
const char* RankText(int rank) {
  static const char* kText[] = {"",  "2", "3",  "4", "5", "6", "7",
                                "8", "9", "10", "J", "Q", "K", "A"};
  return kText[rank];
}

void PaintIndex(QPainter& p, int rank, int suit) {
  const QString text = RankText(rank);
  const QFont font = PixelFont("Arial", 15, true);
  // The corner box is 13 wide and 15 high from (1.5, 3); the small suit sign goes right under it
  // at y 18.5.
  const QRectF box(1.5, 3.0, 13.0, 15.0);
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  p.save();
  p.setFont(font);
  p.setPen(SuitColor(suit));
  // "10" is squeezed sideways to keep within the corner.
  const double squeeze = std::min(1.0, box.width() / width);
  // Moving to the box centre before scaling makes the squeeze narrow the text about its own
  // middle. For example, a text measuring 17 pixels gets 13 / 17 ≈ 0.76 and stays centred on x 8;
  // a rank narrower than 13 keeps factor 1.
  p.translate(box.center().x(), box.top());
  p.scale(squeeze, 1.0);
  // The rectangle is centred on x 0 and is a pixel wider than the measured advance on each side,
  // so AlignCenter has room to spare.
  p.drawText(QRectF(-width / 2 - 1, 0, width + 2, box.height()), Qt::AlignCenter, text);
  p.restore();
  p.fillPath(SuitPath(suit, QRectF(3.5, 18.5, 9.0, 10.0)), SuitColor(suit));
}

// Pip places as (column 0..2, row 0..1 from the top pip to the bottom one).
struct Pip {
  // column is cast to int and used as an index into the three x positions in PaintPips, so it must
  // be 0, 1 or 2. row is a fraction of the span from top to bottom, not an index.
  double column, row;
};

// Indexed by pip count: rank 1 gives the empty first entry, and ranks 2 to 10 give that many pips,
// so rank must be 1..10. Counts 3, 5 and 9 carry a pip at row 0.5; seven has its extra pip in the
// upper half only.
const std::vector<Pip>& PipLayout(int rank) {
  static const std::array<std::vector<Pip>, 10> kLayouts = {{
      {},
      {{1, 0}, {1, 1}},
      {{1, 0}, {1, 0.5}, {1, 1}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
      {{0, 0},
       {2, 0},
       {0, 1 / 3.0},
       {2, 1 / 3.0},
       {1, 0.5},
       {0, 2 / 3.0},
       {2, 2 / 3.0},
       {0, 1},
       {2, 1}},
      {{0, 0},
       {2, 0},
       {1, 1 / 6.0},
       {0, 1 / 3.0},
       {2, 1 / 3.0},
       {0, 2 / 3.0},
       {2, 2 / 3.0},
       {1, 5 / 6.0},
       {0, 1},
       {2, 1}},
  }};
  return kLayouts[rank - 1];
}

// Takes the printed number, not the rank index, since PaintFaceOf passes rank + 1. Rows map
// linearly from y 19.5 to 74.5; for example, row 0.5 gives 19.5 + 55 × 0.5 = 47, the card's
// mid-height. The middle column, 34.5, is half the card width.
void PaintPips(QPainter& p, int rank, int suit) {
  // Nine and ten pips sit closer, so they are drawn a little smaller.
  const double w = rank >= 9 ? 11.5 : 12.5, h = rank >= 9 ? 12.5 : 13.5;
  const double columns[3] = {22.5, 34.5, 46.5};
  const double top = 19.5, bottom = 74.5;
  for (const Pip& pip : PipLayout(rank)) {
    const QPointF c(columns[static_cast<int>(pip.column)], top + (bottom - top) * pip.row);
    p.save();
    p.translate(c);
    // The lower half's pips stand on their heads, as on a printed card.
    if (pip.row > 0.5) p.rotate(180);
    // The suit shape is built around the origin after the translate, so the turn spins it in
    // place. A pip on exactly row 0.5 is not turned.
    p.fillPath(SuitPath(suit, QRectF(-w / 2, -h / 2, w, h)), SuitColor(suit));
    p.restore();
  }
}

// The ace gets one large centred suit sign: 34 × 37 for suit 1 and 28 × 31 for the others. For
// example, a 28-wide box starts at x 34.5 − 14 = 20.5.
void PaintAce(QPainter& p, int suit) {
  const bool spade = suit == 1;
  const double w = spade ? 34 : 28, h = spade ? 37 : 31;
  const QRectF box(kFaceWidth / 2.0 - w / 2, kFaceHeight / 2.0 - h / 2, w, h);
  p.fillPath(SuitPath(suit, box), SuitColor(suit));
  if (spade) {
    // The ace of spades carries the maker's flourish.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    // The same shape, inset by 4 to 5.5 pixels and stroked in translucent white, traces an inner
    // outline over the solid fill.
    p.drawPath(SuitPath(suit, box.adjusted(5, 5.5, -5, -4)));
  }
}

// --- Court cards: a half figure in a frame, mirrored top to bottom. -------

struct CourtColors {
  // robe fills the body and the queen's rose. collar fills the shoulder bands, the crown jewel and
  // the jack's cap. trim fills the placket, crowns, orb and cap band.
  QColor robe, trim, collar;
};

// Red suits get a red robe with blue bands; the other suits swap those two colours. Both share the
// gold trim.
CourtColors ColorsFor(int suit) {
  if (IsRedSuit(suit)) return {QColor(196, 28, 40), QColor(240, 190, 40), QColor(36, 70, 160)};
  return {QColor(34, 56, 140), QColor(240, 190, 40), QColor(196, 28, 40)};
}

const QColor kSkin(250, 216, 180);
const QColor kInk(70, 40, 25);

// Draws in a 40 × 36 unit box that PaintCourt scales onto the upper half of the frame, so the
// robe's base at y 36 meets the frame's middle line. The buttons go onto the placket before the
// neck is covered by ermine for the king or by a ruff for the other ranks.
void PaintRobe(QPainter& p, const CourtColors& c, int rank) {
  QPainterPath robe;
  robe.moveTo(2, 36);
  robe.cubicTo(2, 28, 9, 24.5, 20, 24.5);
  robe.cubicTo(31, 24.5, 38, 28, 38, 36);
  robe.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(c.robe);
  p.drawPath(robe);
  // A band of the second colour over each shoulder and a gold placket.
  p.setBrush(c.collar);
  p.drawPolygon(QPolygonF({{8, 27.5}, {13, 25.2}, {15, 36}, {10, 36}}));
  p.drawPolygon(QPolygonF({{32, 27.5}, {27, 25.2}, {25, 36}, {30, 36}}));
  p.setBrush(c.trim);
  p.drawPolygon(QPolygonF({{16, 24.8}, {24, 24.8}, {21.5, 36}, {18.5, 36}}));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (double y : {27.5, 30.5, 33.5}) p.drawEllipse(QPointF(20, y), 0.6, 0.6);
  if (rank == kRankKing) {
    // Ermine trim along the king's shoulders.
    p.setPen(QPen(kInk, 0.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(5, 25.5, 30, 3.2), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Spots every 4.5 units from x 8 while x is below 34: 8, 12.5, 17, 21.5, 26 and 30.5, six in
    // all.
    for (double x = 8; x < 34; x += 4.5) p.drawEllipse(QPointF(x, 27.1), 0.55, 0.8);
  } else {
    // A white ruff.
    p.setPen(QPen(kInk, 0.4));
    p.setBrush(QColor(252, 252, 248));
    p.drawEllipse(QRectF(14, 22.5, 12, 4));
  }
}

// The queen and jack paint their hair before calling this, so the face covers it; the king's beard
// is drawn after, on top. The eyes at x 18 and 22 sit either side of x 20, the figure's centre
// line.
void PaintFace(QPainter& p) {
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kSkin);
  p.drawEllipse(QRectF(15, 11, 10, 12.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(18, 16.3), 0.7, 0.6);
  p.drawEllipse(QPointF(22, 16.3), 0.7, 0.6);
  p.setPen(QPen(kInk, 0.5));
  p.drawLine(QPointF(20, 16.8), QPointF(19.4, 19));
  p.setPen(QPen(QColor(190, 40, 40), 0.8));
  p.drawLine(QPointF(18.8, 20.8), QPointF(21.2, 20.8));
}

// The points run from the left base up through three peaks and back down; the king's crown is
// wider and reaches higher (y 4 against 5.5). A jewel in the collar colour sits at (20, 10.5),
// then pale pearls go on the tips.
void PaintCrown(QPainter& p, const CourtColors& c, bool king) {
  QPolygonF crown;
  if (king) {
    crown << QPointF(14, 12.5) << QPointF(13.5, 5) << QPointF(16.7, 8.5) << QPointF(20, 4)
          << QPointF(23.3, 8.5) << QPointF(26.5, 5) << QPointF(26, 12.5);
  } else {
    crown << QPointF(15, 12) << QPointF(15, 7) << QPointF(17.5, 9) << QPointF(20, 5.5)
          << QPointF(22.5, 9) << QPointF(25, 7) << QPointF(25, 12);
  }
  p.setPen(QPen(QColor(120, 80, 10), 0.5));
  p.setBrush(c.trim);
  p.drawPolygon(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(c.collar);
  p.drawEllipse(QPointF(20, 10.5), 1.1, 1.1);
  p.setBrush(QColor(255, 245, 200));
  const double tipY = king ? 4.3 : 6.3;
  // Only the middle tip at x 20 sits 0.8 above tipY; the side tips sit 0.6 below it. For the king
  // that puts pearls at 3.5 and 4.9, on his peaks at 4 and 5.
  for (double x : {king ? 13.6 : 15.0, 20.0, king ? 26.4 : 25.0})
    p.drawEllipse(QPointF(x, x == 20.0 ? tipY - 0.8 : tipY + 0.6), 0.9, 0.9);
}

void PaintKingHead(QPainter& p, const CourtColors& c) {
  PaintFace(p);
  // Beard and moustache.
  QPainterPath beard;
  beard.moveTo(15.3, 18);
  beard.cubicTo(15.5, 24, 18, 26.5, 20, 27);
  beard.cubicTo(22, 26.5, 24.5, 24, 24.7, 18);
  beard.cubicTo(23.5, 21, 21.5, 21.6, 20, 21.6);
  beard.cubicTo(18.5, 21.6, 16.5, 21, 15.3, 18);
  p.setPen(QPen(kInk, 0.4));
  p.setBrush(QColor(150, 104, 52));
  p.drawPath(beard);
  // The crown comes after the face and beard so it sits over the top of the head.
  PaintCrown(p, c, true);
  // The sceptre in his hand.
  p.setPen(QPen(QColor(150, 100, 20), 1.3));
  p.drawLine(QPointF(33, 34), QPointF(33, 12));
  p.setPen(QPen(kInk, 0.4));
  p.setBrush(c.trim);
  p.drawEllipse(QPointF(33, 11), 1.8, 1.8);
}

void PaintQueenHead(QPainter& p, const CourtColors& c) {
  QPainterPath hair;
  hair.moveTo(20, 8.5);
  hair.cubicTo(13, 8.5, 12, 14, 12.5, 19);
  hair.cubicTo(13, 23, 12, 26, 11, 28);
  hair.lineTo(16, 26);
  hair.lineTo(24, 26);
  hair.lineTo(29, 28);
  hair.cubicTo(28, 26, 27, 23, 27.5, 19);
  hair.cubicTo(28, 14, 27, 8.5, 20, 8.5);
  p.setPen(QPen(kInk, 0.4));
  p.setBrush(QColor(226, 170, 56));
  p.drawPath(hair);
  PaintFace(p);
  PaintCrown(p, c, false);
  // A rose held up beside her.
  p.setPen(QPen(QColor(40, 120, 40), 0.9));
  p.drawLine(QPointF(6.5, 33), QPointF(6.5, 16));
  p.setPen(QPen(kInk, 0.4));
  p.setBrush(c.robe.lighter(115));
  p.drawEllipse(QPointF(6.5, 14.5), 2.4, 2.4);
  p.setBrush(c.trim);
  p.drawEllipse(QPointF(6.5, 14.5), 0.9, 0.9);
}

void PaintJackHead(QPainter& p, const CourtColors& c) {
  QPainterPath hair;
  hair.moveTo(14.2, 21);
  hair.cubicTo(13.2, 14, 15, 10, 20, 10);
  hair.cubicTo(25, 10, 26.8, 14, 25.8, 21);
  hair.closeSubpath();
  p.setPen(QPen(kInk, 0.4));
  p.setBrush(QColor(112, 70, 34));
  p.drawPath(hair);
  PaintFace(p);
  // A soft cap with a feather.
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(c.collar);
  // Qt counts chord angles in sixteenths of a degree, so 0 to 180 × 16 is the top half of the 15 ×
  // 10 ellipse: a dome from y 6 to its middle at 11. The band from y 10 covers the dome's lower
  // edge.
  p.drawChord(QRectF(12.5, 6, 15, 10), 0, 180 * 16);
  p.setBrush(c.trim);
  p.drawRect(QRectF(13.5, 10, 13, 2));
  QPainterPath feather;
  feather.moveTo(25, 9);
  feather.cubicTo(29, 4, 33, 3, 36, 2);
  feather.cubicTo(33, 6, 30, 8.5, 26, 10.5);
  feather.closeSubpath();
  p.setBrush(QColor(250, 250, 245));
  p.drawPath(feather);
  // His halberd.
  p.setPen(QPen(QColor(110, 80, 50), 1.1));
  p.drawLine(QPointF(5.5, 35), QPointF(5.5, 7));
  p.setPen(QPen(kInk, 0.4));
  p.setBrush(QColor(200, 204, 212));
  p.drawPolygon(QPolygonF({{5.5, 5}, {9.5, 9}, {5.5, 12}}));
}

// The 42 × 71 frame at (13.5, 11.5) is centred on the card (13.5 + 42 + 13.5 = 69, 11.5 + 71 +
// 11.5 = 94). It gets a cream fill, then BothEnds paints the half figure into the top half and,
// turned, into the bottom half. Last, the suit-coloured border and middle line go over both
// halves.
void PaintCourt(QPainter& p, int rank, int suit) {
  const QRectF frame(13.5, 11.5, 42, 71);
  const CourtColors colors = ColorsFor(suit);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(253, 248, 230));
  p.drawRect(frame);
  p.restore();
  BothEnds(p, [&] {
    p.save();
    // Clipping to the upper half keeps the enlarged head and the robe out of the mirrored half.
    p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), frame.height() / 2));
    p.translate(frame.topLeft());
    // Maps the 40 × 36 drawing box onto the half frame: 42 / 40 = 1.05 across and 35.5 / 36 ≈
    // 0.986 down.
    p.scale(frame.width() / 40.0, frame.height() / 2 / 36.0);
    PaintRobe(p, colors, rank);
    // The head a size up, so the face reads at the card's small size.
    p.translate(20, 26.5);
    // Together the three steps scale by 1.16 about the neck: the head's point (20, 25) lands on
    // (20, 26.5) of the robe, and other points move out from there.
    p.scale(1.16, 1.16);
    p.translate(-20, -25);
    if (rank == kRankKing)
      PaintKingHead(p, colors);
    else if (rank == kRankQueen)
      PaintQueenHead(p, colors);
    else
      PaintJackHead(p, colors);
    // Restoring here drops the clip and the scale before the suit sign, so the sign is drawn in
    // card pixels, though still inside the BothEnds turn.
    p.restore();
    // The suit beside the figure's head, as the cards of old have it.
    const double s = 7.5;
    p.fillPath(SuitPath(suit, QRectF(frame.right() - s - 1.5, frame.top() + 2, s, s * 1.05)),
               SuitColor(suit));
  });
  p.setPen(QPen(SuitColor(suit), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
}

// The central art is drawn first and the corner indices last, so the indices lie on top. The ace
// is tested before the court branch, which takes every rank from kRankJack up.
QPixmap PaintFaceOf(int card, qreal ratio) {
  const int rank = RankOf(card), suit = SuitOf(card);
  return Drawn(kFaceWidth, kFaceHeight, ratio, [&](QPainter& p) {
    PaintBlank(p, QRectF(0, 0, kFaceWidth, kFaceHeight));
    if (rank == kRankAce)
      PaintAce(p, suit);
    else if (rank >= kRankJack)
      PaintCourt(p, rank, suit);
    else
      PaintPips(p, rank + 1, suit);
    BothEnds(p, [&] { PaintIndex(p, rank, suit); });
  });
}

// The lines cross at 45 degrees both ways, since each falls one panel height over one panel
// height. k runs from −height to width + height, so lines starting beside the panel still cross
// it; for the 65 × 89 back panel, k goes from −89 to 154 in steps of 6. The dots sit on a 6-pixel
// grid, with each odd row shifted half a step.
void PaintLattice(QPainter& p, const QRectF& panel) {
  p.save();
  p.setClipRect(panel);
  QLinearGradient depth(panel.topLeft(), panel.bottomRight());
  depth.setColorAt(0, QColor(168, 22, 36));
  depth.setColorAt(1, QColor(112, 10, 22));
  p.fillRect(panel, depth);
  p.setPen(QPen(QColor(232, 120, 120, 150), 0.8));
  const double step = 6.0;
  for (double k = -panel.height(); k < panel.width() + panel.height(); k += step) {
    p.drawLine(QPointF(panel.left() + k, panel.top()),
               QPointF(panel.left() + k - panel.height(), panel.bottom()));
    p.drawLine(QPointF(panel.left() + k, panel.top()),
               QPointF(panel.left() + k + panel.height(), panel.bottom()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 214, 120, 170));
  for (double y = panel.top(); y <= panel.bottom(); y += step)
    for (double x = panel.left() + (static_cast<int>((y - panel.top()) / step) % 2 ? step / 2 : 0);
         x <= panel.right(); x += step)
      p.drawEllipse(QPointF(x, y), 0.55, 0.55);
  p.restore();
}

// The panel sits 4 pixels in, with a dark red rim and a gold rule 2.5 inside that. A cream disc of
// radius 18 at the centre (36.5, 48.5) holds the emblem in a 31-pixel square.
QPixmap PaintBack(qreal ratio) {
  // The back fills its whole picture, so the image's border hugs the card.
  return Drawn(kBackWidth, kBackHeight, ratio, [](QPainter& p) {
    const QRectF card(0, 0, kBackWidth, kBackHeight);
    PaintBlank(p, card);
    const QRectF panel = card.adjusted(4, 4, -4, -4);
    PaintLattice(p, panel);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 8, 20), 1.0));
    p.drawRect(panel);
    p.setPen(QPen(QColor(240, 200, 110), 0.9));
    p.drawRect(panel.adjusted(2.5, 2.5, -2.5, -2.5));
    // The maker's medallion in a white cartouche at the centre.
    const QPointF c = card.center();
    p.setPen(QPen(QColor(240, 200, 110), 1.0));
    p.setBrush(QColor(250, 246, 236));
    p.drawEllipse(c, 18, 18);
    PaintEmblem(p, QRectF(c.x() - 15.5, c.y() - 15.5, 31, 31));
  });
}

}  // namespace

const QPixmap& CardFace(int card, qreal ratio) {
  // One map per card, keyed by ratio; slot 0 stays unused because cards run 1 to 52. Any other
  // number gets the static empty pixmap instead of an index outside the array.
  static std::array<std::map<qreal, QPixmap>, 53> faces;
  if (card < 1 || card > 52) {
    static const QPixmap none;
    return none;
  }
  return AtRatio(faces[card], ratio, [card](qreal r) { return PaintFaceOf(card, r); });
}

const QPixmap& CardBack(qreal ratio) { return DrawnOnce<PaintBack>(ratio); }

const QPixmap& CardPicture(int picture, qreal ratio) {
  // Any number other than kCardBack goes to CardFace, so out-of-range numbers come back as the
  // empty pixmap.
  return picture == kCardBack ? CardBack(ratio) : CardFace(picture, ratio);
}

}  // namespace holdem::art
