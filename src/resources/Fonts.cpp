/*
 * Builds pixel-sized QFonts, swapping each named family for a free one and falling back to
 * Liberation Sans.
 */
#include "resources/Fonts.h"

#include <cmath>

namespace holdem::fonts {

namespace {
QString FreeFamily(const QString& family) {
  if (family == "Times New Roman") return "Liberation Serif";
  if (family == "Bookman Old Style") return "URW Bookman";
  if (family == "NewZurica") return "Z003";
  return "Liberation Sans";  // MS Sans Serif, Arial
}
}  // namespace

QFont Make(const QString& family, double points, bool bold, bool italic) {
  QFont font(FreeFamily(family));
  // For example, 8.25 points × 96 / 72 = 11 pixels.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace holdem::fonts
