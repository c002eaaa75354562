#include "resources/Widgets.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace holdem {

namespace {

// The raised edge of a fixed border: two rings of light and shadow around
// the face colour, as the desktop draws a dialog's frame.
class FixedBorder : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QColor face(212, 208, 200);
    QPainter p(this);
    p.fillRect(rect(), face);
    const auto ring = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
      const QRect e = rect().adjusted(inset, inset, -inset, -inset);
      p.setPen(topLeft);
      p.drawLine(e.topLeft(), e.topRight());
      p.drawLine(e.topLeft(), e.bottomLeft());
      p.setPen(bottomRight);
      p.drawLine(e.bottomLeft(), e.bottomRight());
      p.drawLine(e.topRight(), e.bottomRight());
    };
    ring(0, face, QColor(64, 64, 64));
    ring(1, Qt::white, QColor(128, 128, 128));
  }
};

class ScreenChangeWatch : public QObject {
 public:
  ScreenChangeWatch(QWidget* widget, std::function<void()> redraw)
      : QObject(widget), redraw_(std::move(redraw)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ScreenChangeInternal) redraw_();
    return false;
  }

 private:
  std::function<void()> redraw_;
};

}  // namespace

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

QWidget* MakeFixedBorderWindow(QWidget* window, const char* name, int width, int height,
                               const QColor& background) {
  window->setObjectName(name);
  window->setFixedSize(width + 2 * kFixedBorder, height + 2 * kFixedBorder);
  (new FixedBorder(window))->setGeometry(window->rect());
  auto* client = new QWidget(window);
  MakeBorderlessWindow(client, "client", width, height, background);
  client->move(kFixedBorder, kFixedBorder);
  return client;
}

void OnScreenChange(QWidget* widget, std::function<void()> redraw) {
  new ScreenChangeWatch(widget, std::move(redraw));
}

int TitleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarAllowance;
}

namespace {

// The frame window will have: until the window manager has framed it, a
// titled window is as big as its client area, and it gets a frame like the
// one its owner has.
QRect ExpectedFrame(const QWidget* window, const QWidget* owner) {
  QRect frame = window->frameGeometry();
  if (frame == window->geometry() && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
    const QRect ownerFrame = owner->frameGeometry(), ownerClient = owner->geometry();
    frame.adjust(ownerFrame.left() - ownerClient.left(), ownerFrame.top() - ownerClient.top(),
                 ownerFrame.right() - ownerClient.right(),
                 ownerFrame.bottom() - ownerClient.bottom());
  }
  return frame;
}

// Moves window so that its frame's centre is at centre; a window's position
// is that of its frame.
void CentreFrameAt(QWidget* window, const QWidget* owner, QPoint centre) {
  const QSize frame = ExpectedFrame(window, owner).size();
  window->move(centre - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace

void CentreOnParent(QWidget* dialog, QWidget* parent) {
  if (!parent) return;
  CentreFrameAt(dialog, parent->window(), parent->frameGeometry().center());
}

void CentreOnScreen(QWidget* window) {
  const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : window;
  const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  CentreFrameAt(window, owner, screen->availableGeometry().center());
}

void SetElidedText(QLabel* label, const QString& text, int width, const QString& head,
                   const QString& tail) {
  // Measured in fractions of a pixel, so that the parts' roundings cannot add
  // up to a pixel more than width.
  const QFontMetricsF metrics(label->font());
  const qreal room = width - metrics.horizontalAdvance(head) - metrics.horizontalAdvance(tail);
  label->setText(head + metrics.elidedText(text, Qt::ElideRight, room) + tail);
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
