// Placeholder pictures until the real artwork lands.
#include "resources/Artwork.h"

#include <QPainter>
#include <map>

#include "table/View.h"

namespace holdem::art {

namespace {
const QPixmap& Plain(int key, int w, int h, QColor color) {
  static std::map<int, QPixmap> cache;
  auto it = cache.find(key);
  if (it == cache.end()) {
    QPixmap p(w, h);
    p.fill(color);
    it = cache.emplace(key, p).first;
  }
  return it->second;
}
}  // namespace

const QPixmap& CardFace(int card) { return Plain(card, 69, 94, Qt::white); }
const QPixmap& CardBack() { return Plain(100, 73, 97, Qt::blue); }
const QPixmap& CardPicture(int picture) {
  return picture == kCardBack ? CardBack() : CardFace(picture);
}
const QPixmap& TablePicture() { return Plain(101, 757, 527, QColor(0, 100, 0)); }
const QPixmap& ArrowLeft() { return Plain(102, 34, 16, Qt::yellow); }
const QPixmap& ArrowRight() { return Plain(103, 34, 16, Qt::yellow); }
const QPixmap& DealerButton() { return Plain(104, 34, 34, Qt::white); }
const QPixmap& WinningPicture() { return Plain(105, 758, 517, QColor(0, 80, 0)); }
const QPixmap& Logo(int width, int height) { return Plain(1000 + width, width, height, Qt::darkRed); }
QIcon AppIcon() { return QIcon(Plain(106, 48, 48, Qt::darkGreen)); }

}  // namespace holdem::art
