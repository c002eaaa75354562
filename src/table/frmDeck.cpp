#include "table/frmDeck.h"

#include "resources/Artwork.h"
#include "table/View.h"

namespace holdem {

const QPixmap& frmDeck::ideck(int card) { return art::CardFace(card); }

const QPixmap& frmDeck::hidden() { return art::CardBack(); }

const QPixmap& frmDeck::Picture(int picture) {
  static const QPixmap kNone;
  if (picture == kCardBack) return hidden();
  if (picture >= 1 && picture <= 52) return ideck(picture);
  return kNone;
}

}  // namespace holdem
