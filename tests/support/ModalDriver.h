#pragma once
// Drives a modal window from a window test: the window is handed to a
// function once its event loop runs, and clicks and keys are sent to it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

namespace holdem::testing {

// Calls show(), which opens a modal window, and drive(window) once the
// window is up. A window drive leaves open is closed as a test failure.
inline void WithModal(const std::function<void()>& show,
                      const std::function<void(QWidget*)>& drive) {
  QTimer::singleShot(0, [&] {
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr);
    drive(window);
    if (window->isVisible()) {
      ADD_FAILURE() << "the window is still open";
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(0);
    }
  });
  show();
}

inline void LeftClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

inline void Key(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

}  // namespace holdem::testing
