#include "shell/frmControls.h"

namespace holdem::ui {

namespace {
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& color) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAutoFillBackground(false);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}
}  // namespace

QLabel* MakeText(QWidget* parent, const char* name, QPoint at, const QString& text,
                 const QFont& font, const QColor& color) {
  QLabel* label = MakeLabel(parent, name, text, font, color);
  label->move(at);
  label->adjustSize();
  return label;
}

QLabel* MakeWrapped(QWidget* parent, const char* name, QRect box, const QString& text,
                    const QFont& font, const QColor& color) {
  QLabel* label = MakeLabel(parent, name, text, font, color);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(box);
  return label;
}

QLabel* MakePicture(QWidget* parent, const char* name, QPoint at, const QPixmap& picture) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setPixmap(picture);
  image->setGeometry(QRect(at, picture.deviceIndependentSize().toSize()));
  return image;
}

}  // namespace holdem::ui
