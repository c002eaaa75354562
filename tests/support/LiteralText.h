#pragma once
// Window tests: a label shows its text as typed, markup included.

#include <gtest/gtest.h>

#include <QLabel>

namespace holdem::testing {

// A name full of markup, as a player may type it.
inline constexpr const char* kMarkupName = "<u>Zed</u> &amp; <b>Co</b>";

// The label shows text literally: as plain text, and as wide as all of its
// characters (rich text would draw "Zed & Co" in a fraction of the room).
inline void ExpectLiteral(const QLabel* label) {
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()))
      << label->objectName().toStdString();
}

}  // namespace holdem::testing
