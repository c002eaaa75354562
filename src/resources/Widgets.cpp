#include "resources/Widgets.h"

#include <QMouseEvent>

namespace holdem {

ClickLabel::ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {
  setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that ends outside the label is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      isEnabled() && onClick_)
    onClick_();
  QLabel::mouseReleaseEvent(event);
}

void MakeGreyWindow(QWidget* window, const char* name, int width, int height) {
  window->setObjectName(name);
  window->setFixedSize(width, height);
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, QColor(64, 64, 64));
  window->setPalette(pal);
}

void CentreOnParent(QWidget* dialog, QWidget* parent) {
  if (!parent) return;
  const QRect frame = parent->frameGeometry();
  dialog->move(frame.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

QLabel* PlaceLabel(QLabel* label, const char* name, const QFont& font, const QColor& color, int x,
                   int y) {
  label->setObjectName(name);
  label->setFont(font);
  label->setStyleSheet(QString("color: %1; background: transparent;").arg(color.name()));
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace holdem
