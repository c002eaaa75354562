#pragma once
// The game's pictures, drawn by the program itself with QPainter the first
// time each is needed and kept for the rest of the run. Sizes are in pixels
// of the layout; each picture is drawn at the device pixel ratio asked for
// (the ratio of the screen that shows it), so it stays sharp on a scaled
// screen.

#include <QIcon>
#include <QPixmap>

namespace holdem::art {

const QPixmap& CardFace(int card, qreal ratio = 1);  // 69 x 94, cards 1..52
const QPixmap& CardBack(qreal ratio = 1);            // 73 x 97
// The picture of a card image: a face for 1..52, the back for kCardBack.
const QPixmap& CardPicture(int picture, qreal ratio = 1);
// 757 x 527, felt with the maker's logo at its centre.
const QPixmap& TablePicture(qreal ratio = 1);
const QPixmap& ArrowLeft(qreal ratio = 1);                    // 34 x 16
const QPixmap& ArrowRight(qreal ratio = 1);                   // 34 x 16
const QPixmap& DealerButton(qreal ratio = 1);                 // 34 x 34
const QPixmap& WinningPicture(qreal ratio = 1);               // 758 x 517
const QPixmap& Logo(int width, int height, qreal ratio = 1);  // the maker's logo
QIcon AppIcon();                                              // 48 x 48, at the common ratios

}  // namespace holdem::art
