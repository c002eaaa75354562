#pragma once
// The picture store of the card images: never shown. Every card image on the
// table takes its picture from here, drawn at the device pixel ratio of the
// screen that shows it.

#include <QPixmap>

namespace holdem {

class frmDeck {
 public:
  static const QPixmap& ideck(int card, qreal ratio = 1);  // the face of card 1..52
  static const QPixmap& hidden(qreal ratio = 1);           // the card back
  // The picture of a card image: a face for 1..52, the back for kCardBack;
  // an empty picture for anything else.
  static const QPixmap& Picture(int picture, qreal ratio = 1);
};

}  // namespace holdem
