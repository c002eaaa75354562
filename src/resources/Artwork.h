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
// The table is the one picture the first frame waits for, so the table
// window has most of it drawn on a thread of its own while it sets itself
// up: TableImage draws all but its text on any thread; AdoptTablePicture,
// on the windows' thread, adds the text and keeps the result as
// TablePicture(ratio) unless one is kept already. Any ratio outside (0, 8]
// stands for 1, as with every picture.
bool HasTablePicture(qreal ratio);
QImage TableImage(qreal ratio);
void AdoptTablePicture(qreal ratio, QImage image);
const QPixmap& ArrowLeft(qreal ratio = 1);                    // 34 x 16
const QPixmap& ArrowRight(qreal ratio = 1);                   // 34 x 16
const QPixmap& DealerButton(qreal ratio = 1);                 // 34 x 34
const QPixmap& WinningPicture(qreal ratio = 1);               // 758 x 517
const QPixmap& Logo(int width, int height, qreal ratio = 1);  // the maker's logo
QIcon AppIcon();                                              // 48 x 48, at the common ratios

}  // namespace holdem::art
