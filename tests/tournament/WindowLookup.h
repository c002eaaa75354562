#pragma once
// Finding a window's controls by name, and clicking them, in window tests.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace holdem::testing {

template <class T = QWidget>
T* Find(QWidget& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

inline void Click(QWidget& window, const QString& name) {
  QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

// No title bar, and a fixed border three pixels wide round a client area of
// this size and colour: light at its top and left, shadow at its bottom and
// right.
inline void ExpectFixedBorder(QWidget& window, QSize client, const QColor& background) {
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.size(), client + QSize(6, 6));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  QWidget* area = Find(window, "client");
  EXPECT_EQ(area->geometry(), QRect(QPoint(3, 3), client));
  EXPECT_EQ(area->palette().color(QPalette::Window), background);
  const QImage shown = window.grab().toImage();
  const int right = window.width() - 1, bottom = window.height() - 1, mid = window.height() / 2;
  EXPECT_EQ(shown.pixelColor(1, mid), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(mid, 1), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(right, mid), QColor(64, 64, 64));
  EXPECT_EQ(shown.pixelColor(right - 1, mid), QColor(128, 128, 128));
  EXPECT_EQ(shown.pixelColor(mid, bottom - 1), QColor(128, 128, 128));
  EXPECT_EQ(shown.pixelColor(3, mid), background);
}

}  // namespace holdem::testing
