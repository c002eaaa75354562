#include "resources/Widgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace holdem {

ClickLabel::ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that ends outside the label is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      isEnabled() && onClick_)
    onClick_();
  QLabel::mouseReleaseEvent(event);
}

// A disabled label takes no clicks, so it does not offer the hand either.
void ClickLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (isEnabled()) {
      setCursor(Qt::PointingHandCursor);
    } else {
      unsetCursor();
    }
  }
  QLabel::changeEvent(event);
}

void MakeBorderlessWindow(QWidget* window, const char* name, int width, int height,
                          const QColor& background) {
  window->setObjectName(name);
  window->setFixedSize(width, height);
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, background);
  window->setPalette(pal);
}

void MakeGreyWindow(QWidget* window, const char* name, int width, int height) {
  MakeBorderlessWindow(window, name, width, height, QColor(64, 64, 64));
}

void CentreOnParent(QWidget* dialog, QWidget* parent) {
  if (!parent) return;
  const QRect frame = parent->frameGeometry();
  dialog->move(frame.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void CentreOnScreen(QWidget* window) {
  const QWidget* owner = window->parentWidget() ? window->parentWidget() : window;
  const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

QLabel* PlaceLabel(QLabel* label, const char* name, const QFont& font, const QColor& color, int x,
                   int y) {
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setStyleSheet(QString("color: %1; background: transparent;").arg(color.name()));
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace holdem
