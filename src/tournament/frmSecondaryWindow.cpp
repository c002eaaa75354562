#include "tournament/frmSecondaryWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace holdem {

void SetTextColour(QLabel* label, QColor colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

void ShowLabel(QLabel* label, const LabelView& view) {
  label->setText(QString::fromStdString(view.Caption));
  label->setVisible(view.Visible);
}

SecondaryWindow::SecondaryWindow(QWidget* parent, const char* name, QSize size, QColor background,
                                 QColor edge)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), edge_(edge) {
  setObjectName(name);
  setFixedSize(size);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, background);
  setPalette(pal);
}

void SecondaryWindow::ExecCentredOver(QWidget* parent) {
  if (parent) {
    const QRect frame = parent->frameGeometry();
    move(frame.center() - QPoint(width() / 2, height() / 2));
  }
  exec();
}

void SecondaryWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBackground(p);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(edge_);
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

BracketLabel::BracketLabel(const QString& text, QColor colour, QColor background, QWidget* parent)
    : QLabel(text, parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Active, QPalette::WindowText, colour);
  pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  // Dimmed: a third of the way from the background to the caption's colour.
  const auto mix = [&](int c, int b) { return b + (c - b) / 3; };
  pal.setColor(QPalette::Disabled, QPalette::WindowText,
               QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                      mix(colour.blue(), background.blue())));
  setPalette(pal);
  setCursor(Qt::PointingHandCursor);
}

void BracketLabel::mousePressEvent(QMouseEvent* event) {
  // Taken, so that the release comes here too.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void BracketLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (isEnabled() && onClick) onClick();
}

void BracketLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (isEnabled()) {
      setCursor(Qt::PointingHandCursor);
    } else {
      unsetCursor();
    }
  }
  QLabel::changeEvent(event);
}

}  // namespace holdem
