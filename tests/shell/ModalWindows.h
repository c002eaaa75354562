#pragma once
// Acting inside a modal window from a window test: the action runs from the
// window's own event loop, and a watchdog closes whatever is left open so
// that a failing check never hangs the test. Actions still pending when the
// test ends are dropped with it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace holdem::testing {

class ModalWindows {
 public:
  ModalWindows() {
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      while (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
    });
    watchdog_.start(10000);
  }

  // Runs act on the active modal window once an event loop is running.
  void WhenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, &context_,
                       [act = std::move(act)] { act(QApplication::activeModalWidget()); });
  }

 private:
  QObject context_;
  QTimer watchdog_;
};

}  // namespace holdem::testing
