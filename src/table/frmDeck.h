#pragma once
// The picture store of the card images: never shown. Every card image on the
// table takes its picture from here.

#include <QPixmap>

namespace holdem {

class frmDeck {
 public:
  static const QPixmap& ideck(int card);  // the face of card 1..52
  static const QPixmap& hidden();         // the card back
  // The picture of a card image: a face for 1..52, the back for kCardBack;
  // an empty picture for anything else.
  static const QPixmap& Picture(int picture);
};

}  // namespace holdem
