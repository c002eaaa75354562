#include "table/frmDeck.h"

#include "resources/Artwork.h"
#include "table/View.h"

namespace holdem {

const QPixmap& frmDeck::ideck(int card, qreal ratio) { return art::CardFace(card, ratio); }

const QPixmap& frmDeck::hidden(qreal ratio) { return art::CardBack(ratio); }

const QPixmap& frmDeck::Picture(int picture, qreal ratio) {
  static const QPixmap kNone;
  if (picture == kCardBack) return hidden(ratio);
  if (picture >= 1 && picture <= 52) return ideck(picture, ratio);
  return kNone;
}

}  // namespace holdem
