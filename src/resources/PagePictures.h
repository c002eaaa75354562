#pragma once
// The pages of the help and rules viewers, pictures of typed text with
// headings on white, and the light bulb of the tip window. Drawn once, when
// first needed.

#include <QPixmap>

namespace holdem::art {

enum class Page { Help1, Help2, Rules1, Rules2 };

// Help 1: 401 x 478, Help 2: 397 x 425, Rules 1: 406 x 365, Rules 2: 402 x 407.
const QPixmap& PagePicture(Page page, qreal ratio = 1);
// How far down the page its text reaches, in pixels.
int PageTextBottom(Page page);

const QPixmap& LightBulb(qreal ratio = 1);  // 32 x 32

}  // namespace holdem::art
