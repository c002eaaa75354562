#pragma once
// Keys as the platform delivers them: to the open menu, else to the widget
// that holds the focus, else to the active window; the shortcut map is asked
// first, as it is for a real key press. Modal windows that a key opens are
// answered in turn by a queue of steps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace holdem::testing {

inline QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no window takes keys";
  QTest::keyClick(target, key, modifiers);
}

inline void Type(const QString& text) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no window takes keys";
  QTest::keyClicks(target, text);
}

// Answers each modal window that comes up with the next step, from the
// window's own event loop. A window no step is left for is closed as a
// failure, and so is one still open after ten seconds.
class ModalSteps {
 public:
  ModalSteps() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(5);
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      while (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "left open: " << modal->objectName().toStdString();
        modal->hide();
      }
    });
    watchdog_.start(10000);
  }

  void Then(std::function<void(QWidget*)> step) { steps_.push_back(std::move(step)); }
  bool Done() const { return steps_.empty(); }

 private:
  void Poll() {
    if (answered_ && !answered_->isVisible()) answered_ = nullptr;  // a kept window, closed
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered_) return;
    if (!modal->isVisible() || QApplication::activeWindow() != modal) return;  // not up yet
    answered_ = modal;
    if (steps_.empty()) {
      ADD_FAILURE() << "a window no step expects: " << modal->objectName().toStdString();
      modal->hide();
      return;
    }
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }

  std::deque<std::function<void(QWidget*)>> steps_;
  QPointer<QWidget> answered_;
  QTimer poll_;
  QTimer watchdog_;
};

}  // namespace holdem::testing
