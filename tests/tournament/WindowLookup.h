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

}  // namespace holdem::testing
