#pragma once
// The game's pictures, drawn by the program itself with QPainter the first
// time each is needed and kept for the rest of the run.

#include <QIcon>
#include <QPixmap>

namespace holdem::art {

const QPixmap& CardFace(int card);  // 69 x 94, cards 1..52
const QPixmap& CardBack();          // 73 x 97
// The picture of a card image: a face for 1..52, the back for kCardBack.
const QPixmap& CardPicture(int picture);
const QPixmap& TablePicture();               // 757 x 527, felt with the maker's logo at its centre
const QPixmap& ArrowLeft();                  // 34 x 16
const QPixmap& ArrowRight();                 // 34 x 16
const QPixmap& DealerButton();               // 34 x 34
const QPixmap& WinningPicture();             // 758 x 517
const QPixmap& Logo(int width, int height);  // the maker's logo
QIcon AppIcon();                             // 48 x 48

}  // namespace holdem::art
