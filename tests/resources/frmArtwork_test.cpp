#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <future>
#include <set>
#include <vector>

#include "resources/Artwork.h"
#include "resources/Fonts.h"
#include "resources/PagePictures.h"
#include "table/View.h"

namespace holdem::art {
namespace {

bool IsRed(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
bool IsBlack(QRgb c) { return qAlpha(c) > 200 && qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

// Counts the pixels of `image` inside `area` that pass `test`.
template <typename Test>
int Count(const QImage& image, const QRect& area, Test test) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}

QImage Image(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The table window has the table drawn on a thread of its own: all but its
// text comes out the same on any thread, and the picture kept from it has
// the text, is kept once, and is never replaced.
TEST(Artwork, TheTableDrawnOnAnotherThreadIsTheSame) {
  const qreal ratio = 3;
  const QImage drawn = std::async(std::launch::async, TableImage, ratio).get();
  EXPECT_EQ(drawn.devicePixelRatio(), ratio);
  EXPECT_EQ(drawn, TableImage(ratio)) << "drawn again on this thread";
  AdoptTablePicture(ratio, drawn);
  ASSERT_TRUE(HasTablePicture(ratio));
  const QPixmap& kept = TablePicture(ratio);
  EXPECT_EQ(kept.size(), drawn.size());
  const QImage withName = kept.toImage().convertToFormat(drawn.format());
  EXPECT_NE(withName.copy(QRect(750, 516, 768, 102)), drawn.copy(QRect(750, 516, 768, 102)))
      << "the maker's name is on the kept table";
  AdoptTablePicture(ratio, QImage(1, 1, QImage::Format_ARGB32));
  EXPECT_EQ(&TablePicture(ratio), &kept) << "a kept picture is never replaced";
}

TEST(Artwork, EveryPictureHasItsSize) {
  for (int card = 1; card <= 52; ++card) EXPECT_EQ(CardFace(card).size(), QSize(69, 94)) << card;
  EXPECT_EQ(CardBack().size(), QSize(73, 97));
  EXPECT_EQ(CardPicture(kCardBack).size(), QSize(73, 97));
  EXPECT_EQ(CardPicture(17).size(), QSize(69, 94));
  EXPECT_EQ(TablePicture().size(), QSize(757, 527));
  EXPECT_EQ(ArrowLeft().size(), QSize(34, 16));
  EXPECT_EQ(ArrowRight().size(), QSize(34, 16));
  EXPECT_EQ(DealerButton().size(), QSize(34, 34));
  EXPECT_EQ(WinningPicture().size(), QSize(758, 517));
  EXPECT_EQ(Logo(109, 108).size(), QSize(109, 108));
  EXPECT_EQ(Logo(72, 72).size(), QSize(72, 72));
  EXPECT_TRUE(AppIcon().availableSizes().contains(QSize(48, 48)));
}

// How sharp a picture's edges are, laid on white: the sum of the squared
// steps in grey between neighbouring pixels. A picture enlarged by two
// spreads each step over two pixels, which halves it.
double Sharpness(QImage picture) {
  picture.setDevicePixelRatio(1);
  QImage image(picture.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter(&image).drawImage(0, 0, picture);
  double sum = 0;
  for (int y = 0; y + 1 < image.height(); ++y)
    for (int x = 0; x + 1 < image.width(); ++x) {
      const int g = qGray(image.pixel(x, y));
      const int dx = qGray(image.pixel(x + 1, y)) - g, dy = qGray(image.pixel(x, y + 1)) - g;
      sum += dx * dx + dy * dy;
    }
  return sum;
}

// On a screen scaled to 200 % every picture is drawn with four device pixels
// to each pixel of the layout, not enlarged from the 1x picture: its edges
// stay as sharp as at 1x.
TEST(Artwork, PicturesAreDrawnAtTheDevicePixelRatio) {
  struct Case {
    const char* name;
    const QPixmap& at1;
    const QPixmap& at2;
  };
  const Case cases[] = {
      {"face", CardFace(38), CardFace(38, 2)},
      {"back", CardBack(), CardBack(2)},
      {"table", TablePicture(), TablePicture(2)},
      {"arrow", ArrowLeft(), ArrowLeft(2)},
      {"button", DealerButton(), DealerButton(2)},
      {"winning", WinningPicture(), WinningPicture(2)},
      {"logo", Logo(72, 72), Logo(72, 72, 2)},
      {"page", PagePicture(Page::Rules1), PagePicture(Page::Rules1, 2)},
      {"bulb", LightBulb(), LightBulb(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.at2.devicePixelRatio(), 2.0);
    EXPECT_EQ(c.at2.size(), c.at1.size() * 2);
    EXPECT_EQ(c.at2.deviceIndependentSize(), QSizeF(c.at1.size()));
    const QImage enlarged =
        Image(c.at1).scaled(c.at2.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(Sharpness(Image(c.at2)), 1.3 * Sharpness(enlarged));
  }
  // The same picture is kept for each ratio.
  EXPECT_EQ(CardFace(38, 2).cacheKey(), CardFace(38, 2).cacheKey());
  EXPECT_EQ(CardFace(38).cacheKey(), CardFace(38, 1).cacheKey());
  EXPECT_EQ(AppIcon().pixmap(QSize(48, 48), 2.0).size(), QSize(96, 96));
}

TEST(Artwork, CardsOutsideTheDeckHaveNoPicture) {
  for (int card : {0, 53, -5, 1000}) EXPECT_TRUE(CardPicture(card).isNull()) << card;
}

// The corner index is in the suit's colour: red for hearts and diamonds,
// black for spades and clubs, and never the other.
TEST(Artwork, CornerIndexesAreInTheSuitsColour) {
  const QRect corner(0, 0, 16, 30);
  for (int card = 1; card <= 52; ++card) {
    const QImage face = Image(CardFace(card));
    const bool red = (card - 1) / 13 % 2 == 0;
    EXPECT_EQ(Count(face, corner, IsRed) > 20, red) << card;
    EXPECT_EQ(Count(face, corner, IsBlack) > 20, !red) << card;
  }
}

// Counts the separate marks of ink inside `area` (4-connected, at least
// `smallest` pixels each).
int CountMarks(const QImage& image, const QRect& area, int smallest) {
  const auto ink = [&](int x, int y) {
    const QRgb c = image.pixel(x, y);
    return qAlpha(c) > 200 && qGray(c) < 200;
  };
  std::vector<char> seen(area.width() * area.height(), 0);
  const auto index = [&](int x, int y) {
    return (y - area.top()) * area.width() + (x - area.left());
  };
  int marks = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (seen[index(x, y)] || !ink(x, y)) continue;
      int size = 0;
      std::vector<QPoint> todo{{x, y}};
      seen[index(x, y)] = 1;
      while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        ++size;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint next = at + step;
          if (!area.contains(next) || seen[index(next.x(), next.y())] || !ink(next.x(), next.y()))
            continue;
          seen[index(next.x(), next.y())] = 1;
          todo.push_back(next);
        }
      }
      marks += size >= smallest ? 1 : 0;
    }
  return marks;
}

// Cards run deuce to ace in each suit: the pip cards show as many pips as
// their rank, and all 52 faces differ.
TEST(Artwork, FacesRunDeuceToAceAndAllDiffer) {
  const QRect pipArea(15, 10, 40, 75);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 9; ++rank) {
      const int card = suit * 13 + rank;
      EXPECT_EQ(CountMarks(Image(CardFace(card)), pipArea, 20), rank + 1) << card;
    }
  }
  std::set<QByteArray> seen;
  for (int card = 1; card <= 52; ++card) {
    const QImage face = Image(CardFace(card));
    seen.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), 52u);
}

TEST(Artwork, CardsHaveRoundedCornersAndAWhiteFace) {
  const QImage face = Image(CardFace(30));
  EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(face.pixel(68, 93)), 0);
  EXPECT_EQ(face.pixel(34, 6), qRgb(255, 255, 255));
  const QImage back = Image(CardBack());
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
  EXPECT_NE(back.pixel(15, 20), qRgb(255, 255, 255));  // patterned, not blank
  // The back fills its 73 x 97 picture, so the image's border hugs it.
  EXPECT_GT(qAlpha(back.pixel(72, 48)), 0);
  EXPECT_GT(qAlpha(back.pixel(36, 96)), 0);
  EXPECT_EQ(qAlpha(back.pixel(72, 96)), 0);
}

TEST(Artwork, ArrowsPointTheirWay) {
  const QImage right = Image(ArrowRight()), left = Image(ArrowLeft());
  // The head is the wide end.
  const auto opaque = [](QRgb c) { return qAlpha(c) > 128; };
  const QRect tail(4, 0, 6, 16), head(24, 0, 6, 16);
  EXPECT_GT(Count(right, head, opaque), Count(right, tail, opaque));
  EXPECT_GT(Count(left, tail, opaque), Count(left, head, opaque));
}

TEST(Artwork, DealerButtonIsAWhiteDisc) {
  const QImage button = Image(DealerButton());
  EXPECT_EQ(qAlpha(button.pixel(0, 0)), 0);
  EXPECT_GT(qGray(button.pixel(6, 16)), 200);
}

// The board cards and the pot lie on plain felt: nothing is drawn there
// that a card or the pot's text would have to cover.
TEST(Artwork, TableLeavesTheBoardAndPotOnPlainFelt) {
  const QImage table = Image(TablePicture());
  EXPECT_EQ(table.pixel(0, 0), qRgb(0, 64, 0));
  for (const QRect& area : {QRect(200, 208, 360, 97), QRect(312, 314, 149, 26)}) {
    const QRgb mid = table.pixel(area.center());
    EXPECT_GT(qGreen(mid), qRed(mid) + 40);
    EXPECT_GT(qGreen(mid), qBlue(mid) + 40);
    const auto plain = [mid](QRgb c) {
      return std::abs(qRed(c) - qRed(mid)) < 24 && std::abs(qGreen(c) - qGreen(mid)) < 24 &&
             std::abs(qBlue(c) - qBlue(mid)) < 24;
    };
    EXPECT_EQ(Count(table, area, plain), area.width() * area.height());
  }
}

// White "YOU WON!" text goes at 299, 56: the picture is dark enough there.
TEST(Artwork, WinningPictureLeavesRoomForTheTitle) {
  const QImage winning = Image(WinningPicture());
  const QRect title(299, 56, 165, 37);
  const auto light = [](QRgb c) { return qGray(c) > 170; };
  EXPECT_LT(Count(winning, title, light), title.width() * title.height() / 20);
}

TEST(Fonts, NamedFamiliesResolveToInstalledFreeOnes) {
  const struct {
    const char* asked;
    const char* installed;
  } kFamilies[] = {{"MS Sans Serif", "Liberation Sans"},
                   {"Arial", "Liberation Sans"},
                   {"Times New Roman", "Liberation Serif"},
                   {"Bookman Old Style", "URW Bookman"},
                   {"NewZurica", "Z003"}};
  // Qt may name the foundry after the family: "URW Bookman [urw]".
  for (const auto& f : kFamilies)
    EXPECT_TRUE(QFontInfo(fonts::Make(f.asked, 12)).family().startsWith(f.installed))
        << f.asked << " -> " << QFontInfo(fonts::Make(f.asked, 12)).family().toStdString();
  for (const auto& [points, pixels] :
       {std::pair{8.25, 11}, {9.75, 13}, {12.0, 16}, {13.5, 18}, {24.0, 32}})
    EXPECT_EQ(fonts::Make("Arial", points).pixelSize(), pixels) << points;
}

}  // namespace
}  // namespace holdem::art
